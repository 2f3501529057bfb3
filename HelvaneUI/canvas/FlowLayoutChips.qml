import QtQuick
import HelvaneUI

// Short texts as capsule chips, each led by a green check mark, in lines of
// at most four: a line ends after every fourth chip, however wide the chips
// are. The chips are passive.
Column {
    id: root

    property var items: []
    readonly property var lines: FlowLayoutChipsLooks.lines(items)

    spacing: FlowLayoutChipsLooks.lineSpacing

    Repeater {
        model: root.lines

        // Qt 6.4's linter does not see the ids of the enclosing file inside an
        // inline delegate; they resolve at run time.
        // qmllint disable unqualified
        Row {
            id: line
            objectName: "chipLine"
            required property var modelData
            spacing: FlowLayoutChipsLooks.chipSpacing

            Repeater {
                model: line.modelData

                Item {
                    id: chip
                    objectName: "chip"
                    required property string modelData
                    implicitWidth: parts.implicitWidth + 2 * FlowLayoutChipsLooks.paddingX
                    implicitHeight: parts.implicitHeight + 2 * FlowLayoutChipsLooks.paddingY
                    anchors.verticalCenter: parent.verticalCenter

                    Rectangle {
                        objectName: "chipCapsule"
                        anchors.fill: parent
                        radius: height / 2
                        color: FlowLayoutChipsLooks.chipFill
                    }
                    Row {
                        id: parts
                        x: FlowLayoutChipsLooks.paddingX
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: FlowLayoutChipsLooks.partSpacing

                        Symbol {
                            objectName: "chipCheck"
                            anchors.verticalCenter: parent.verticalCenter
                            name: "checkmark"
                            size: FlowLayoutChipsLooks.checkSize
                            leastLineWidth: FlowLayoutChipsLooks.checkLineWidth
                            color: FlowLayoutChipsLooks.checkColor
                        }
                        Text {
                            objectName: "chipText"
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            text: chip.modelData
                            font: FlowLayoutChipsLooks.textFont
                            color: root.Environment.palette.secondary
                        }
                    }
                }
            }
        }
    }
}
