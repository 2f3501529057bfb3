import QtQuick
import QtQuick.Shapes
import HelvaneUI

// The latest messages between the user's AI and another person's AI about
// one project, as a small chat: what this side sent on the right, what it
// received on the left, each with its sender, a chip of its type, its cost
// when it has one, and its words in full.
Item {
    id: root

    property canvasblock block
    property canvasshelldata shellData
    property canvascontext context
    property string projectId

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    MastersModel {
        id: model
        projectId: root.projectId
        context: root.context
        staticRender: root.Environment.isStaticRender
        shown: root.visible
    }

    Column {
        id: column
        width: root.width
        spacing: MastersLooks.rowSpacing

        Row {
            objectName: "mastersReading"
            visible: !model.loaded
            spacing: MastersLooks.readingSpacing
            Spinner { anchors.verticalCenter: parent.verticalCenter }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: model.readingText
                font: MastersLooks.readingFont
                color: root.Environment.palette.secondary
            }
        }
        Text {
            objectName: "mastersEmpty"
            visible: model.loaded && model.rows.length === 0
            width: parent.width
            textFormat: Text.PlainText
            text: model.emptyText
            font: MastersLooks.readingFont
            color: root.Environment.palette.muted
            wrapMode: Text.Wrap
        }
        Repeater {
            model: model.rows
            // Qt 6.4's linter does not see the ids of the enclosing file inside an
            // inline delegate; they resolve at run time.
            // qmllint disable unqualified
            Item {
                id: message
                required property var modelData
                readonly property real widest: Math.max(0, width - MastersLooks.farSide - MastersLooks.rowSpacing)

                objectName: "mastersRow"
                width: root.width
                height: bubble.height

                Item {
                    id: bubble
                    objectName: "mastersBubble"
                    x: message.modelData.outgoing ? message.width - width : 0
                    width: Math.min(message.widest, Math.max(header.implicitWidth, words.implicitWidth)
                                                    + 2 * MastersLooks.bubblePadding)
                    height: stack.implicitHeight + 2 * MastersLooks.bubblePadding

                    SmoothShape {
                        anchors.fill: parent
                        ShapePath {
                            fillColor: message.modelData.fill
                            strokeColor: "transparent"
                            PathSvg { path: ShapePaths.roundedRect(bubble.width, bubble.height, MastersLooks.bubbleRadius) }
                        }
                    }
                    Column {
                        id: stack
                        x: MastersLooks.bubblePadding
                        y: MastersLooks.bubblePadding
                        width: bubble.width - 2 * MastersLooks.bubblePadding
                        spacing: MastersLooks.bubbleSpacing

                        Row {
                            id: header
                            spacing: MastersLooks.headerSpacing
                            Text {
                                objectName: "mastersFrom"
                                anchors.verticalCenter: parent.verticalCenter
                                textFormat: Text.PlainText
                                text: message.modelData.from
                                font: MastersLooks.senderFont
                                color: root.Environment.palette.secondary
                            }
                            Item {
                                id: chip
                                objectName: "mastersType"
                                anchors.verticalCenter: parent.verticalCenter
                                width: chipText.implicitWidth + 2 * MastersLooks.chipPaddingH
                                height: chipText.implicitHeight + 2 * MastersLooks.chipPaddingV
                                SmoothShape {
                                    anchors.fill: parent
                                    ShapePath {
                                        fillColor: message.modelData.chipFill
                                        strokeColor: "transparent"
                                        PathSvg { path: ShapePaths.roundedRect(chip.width, chip.height, chip.height / 2) }
                                    }
                                }
                                Text {
                                    id: chipText
                                    anchors.centerIn: parent
                                    textFormat: Text.PlainText
                                    text: message.modelData.type
                                    font: MastersLooks.chipFont
                                    color: message.modelData.chipColor
                                }
                            }
                            Text {
                                objectName: "mastersCost"
                                visible: message.modelData.hasCost
                                anchors.verticalCenter: parent.verticalCenter
                                textFormat: Text.PlainText
                                text: message.modelData.cost
                                font: MastersLooks.costFont
                                color: MastersLooks.costColor
                            }
                        }
                        Text {
                            id: words
                            objectName: "mastersText"
                            width: parent.width
                            textFormat: Text.PlainText
                            text: message.modelData.text
                            font: MastersLooks.textFont
                            color: root.Environment.palette.primary
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }
            // qmllint enable unqualified
        }
    }
}
