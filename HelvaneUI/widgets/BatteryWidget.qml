import QtQuick
import HelvaneUI

// The computer's battery: its level in per cent over a bar that fills with
// it, green above a fifth and red at or below, and whether it charges; or,
// with no battery, a line that says so.
Column {
    id: root

    readonly property BatteryModel model: battery

    spacing: BatteryLooks.spacing

    BatteryModel {
        id: battery
        objectName: "batteryModel"
        shown: root.visible
        staticRender: root.Environment.isStaticRender
    }

    WidgetTitle {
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
        color: root.Environment.palette.primary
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
        color: root.Environment.palette.secondary
    }
    Text {
        objectName: "batteryEmpty"
        visible: !battery.hasLevel
        text: battery.emptyText
        textFormat: Text.PlainText
        font: BatteryLooks.emptyFont
        color: root.Environment.palette.secondary
    }
}
