import QtQuick
import HelvaneUI

// The computer's battery: its level in per cent over a bar that fills with
// it, green above a fifth and red at or below, and whether it charges; or,
// with no battery, a line that says so.
Column {
    id: root

    // The inks of the ground it is drawn on: the window's, or the dark
    // palette's on a board's tile, which is dark in either scheme.
    property palettecolors ink: Environment.palette

    readonly property BatteryModel model: battery

    spacing: BatteryLooks.spacing

    BatteryModel {
        id: battery
        objectName: "batteryModel"
        shown: root.visible
        staticRender: root.Environment.isStaticRender
    }

    WidgetTitle {
        ink: root.ink
        objectName: "batteryTitle"
        text: battery.heading
        symbol: battery.symbol
    }
    Text {
        objectName: "batteryLevel"
        visible: battery.hasLevel
        text: battery.levelText
        textFormat: Text.PlainText
        font: BatteryLooks.levelFont
        color: root.ink.primary
    }
    Item {
        objectName: "batteryBar"
        visible: battery.hasLevel
        width: root.width
        height: BatteryLooks.barHeight

        Rectangle {
            anchors.fill: parent
            radius: BatteryLooks.barRadius
            color: BatteryLooks.track
        }
        Rectangle {
            objectName: "batteryFill"
            width: parent.width * battery.fill
            height: parent.height
            radius: BatteryLooks.barRadius
            color: battery.fillColor
        }
    }
    Text {
        objectName: "batteryState"
        visible: battery.hasLevel
        text: battery.stateText
        textFormat: Text.PlainText
        font: BatteryLooks.stateFont
        color: root.ink.secondary
    }
    Text {
        objectName: "batteryEmpty"
        visible: !battery.hasLevel
        text: battery.emptyText
        textFormat: Text.PlainText
        font: BatteryLooks.emptyFont
        color: root.ink.secondary
    }
}
