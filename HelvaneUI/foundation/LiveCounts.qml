import QtQuick
import HelvaneUI

// Counters of working, ready and waiting items; only live work pulses.
Row {
    id: root

    property int working: 0
    property int ready: 0
    property int needsYou: 0
    property real size: 12

    spacing: 0.9 * size
    Accessible.role: Accessible.StaticText
    Accessible.name: items.map(item => item.text + " " + item.label).join(", ")

    readonly property var items: LiveMarks.countItems(working, ready, needsYou, Environment.palette)

    Repeater {
        model: root.items
        Row {
            required property var modelData
            spacing: 5
            LiveDot {
                anchors.verticalCenter: parent.verticalCenter
                color: modelData.color
                size: 0.5 * root.size
                active: modelData.live
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: modelData.text
                font.family: Fonts.family
                font.pixelSize: Math.round(root.size)
                font.weight: Font.DemiBold
                color: Environment.palette.primary
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: modelData.label
                font.family: Fonts.family
                font.pixelSize: Math.round(root.size)
                color: Environment.palette.secondary
            }
        }
    }
}
