import QtQuick
import QtQuick.Shapes
import HelvaneUI

// Who is doing what on the result card: the graph's nodes as cards in
// layers from left to right, joined by curves. The drawing is hidden from
// assistive technology; an invisible text below it reads the graph.
ResultSurface {
    id: root

    // A collaboration graph payload.
    property resultpayload payload
    readonly property var look: ResultViewLooks.graph(payload, contentWidth, Environment.palette)

    Column {
        id: content
        width: parent.width
        spacing: root.look.spacing

        PlainText {
            objectName: "graphTitle"
            width: content.width
            text: root.look.title
            font: root.look.titleFont
            color: root.look.primaryColor
        }
        Item {
            id: area
            objectName: "graphArea"
            width: content.width
            height: root.look.height
            Accessible.ignored: true

            SmoothShape {
                objectName: "graphEdges"
                anchors.fill: parent
                visible: root.look.edgePath.length > 0

                ShapePath {
                    strokeColor: root.look.edgeColor
                    strokeWidth: root.look.edgeWidth
                    fillColor: root.look.clearColor
                    PathSvg { path: root.look.edgePath }
                }
            }
            // Qt 6.4's linter does not see the ids of the enclosing file inside an
            // inline delegate; they resolve at run time.
            // qmllint disable unqualified
            Repeater {
                model: root.look.cards

                Rectangle {
                    id: card
                    required property var modelData
                    required property int index

                    objectName: "graphCard" + index
                    x: modelData.centreX - width / 2
                    y: modelData.centreY - height / 2
                    width: root.look.cardWidth
                    height: cardRow.height + 2 * root.look.cardPaddingV
                    radius: root.look.cardRadius
                    antialiasing: true
                    color: root.look.cardFill
                    Accessible.ignored: true

                    Row {
                        id: cardRow
                        x: root.look.cardPaddingH
                        y: root.look.cardPaddingV
                        spacing: root.look.cardSpacing

                        Text {
                            id: mark
                            anchors.verticalCenter: parent.verticalCenter
                            visible: card.modelData.hasMark
                            textFormat: Text.PlainText
                            text: card.modelData.mark
                            font: root.look.markFont
                            color: card.modelData.markColor
                        }
                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.max(0, card.width - 2 * root.look.cardPaddingH
                                               - (mark.visible ? mark.width + cardRow.spacing : 0))

                            PlainText {
                                objectName: "graphCardLabel"
                                width: parent.width
                                wrapMode: Text.NoWrap
                                maximumLineCount: 1
                                text: card.modelData.label
                                font: root.look.labelFont
                                color: root.look.primaryColor
                            }
                            PlainText {
                                objectName: "graphCardDetail"
                                width: parent.width
                                wrapMode: Text.NoWrap
                                maximumLineCount: 1
                                text: card.modelData.detail
                                font: root.look.detailFont
                                color: root.look.secondaryColor
                            }
                        }
                    }
                }
            }
        }
    }
    // The graph in words, shown to no one: one line per node, and the
    // summary as the one item assistive technology reads.
    Item {
        objectName: "graphDescription"
        y: content.height + root.look.spacing
        width: content.width
        height: 0
        opacity: 0
        Accessible.role: Accessible.StaticText
        Accessible.name: root.look.summary

        Column {
            spacing: root.look.hiddenLineSpacing

            Repeater {
                model: root.look.lines

                Text {
                    required property string modelData
                    objectName: "graphLine"
                    textFormat: Text.PlainText
                    text: modelData
                    font: root.look.hiddenFont
                    Accessible.ignored: true
                }
            }
        }
    }
}
