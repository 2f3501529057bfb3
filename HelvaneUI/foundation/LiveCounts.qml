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
        // Qt 6.4's linter does not see the ids of the enclosing file inside an
        // inline delegate; they resolve at run time.
        // qmllint disable unqualified
        Row {
            id: count
            required property var modelData
            spacing: 5
            LiveDot {
                anchors.verticalCenter: parent.verticalCenter
                color: count.modelData.color
                size: 0.5 * root.size
                active: count.modelData.live
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: count.modelData.text
                font.family: Fonts.family
                font.pixelSize: Math.round(root.size)
                font.weight: Font.DemiBold
                color: Environment.palette.primary
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: count.modelData.label
                font.family: Fonts.family
                font.pixelSize: Math.round(root.size)
                color: Environment.palette.secondary
            }
        }
        // qmllint enable unqualified
    }
}
