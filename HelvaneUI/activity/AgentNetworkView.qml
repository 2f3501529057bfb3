import QtQuick
import QtQuick.Shapes
import HelvaneUI

// Who is working on a project: its people side by side, each person's AI
// under them, up to four helpers under the user's AI, and the wires between
// them; dashed arcs join AIs that talked, with a dot running along an arc
// while the talk is recent and dots running down to the helpers. Only the
// dots move, on the window's shared timeline (at most 30 ticks a second,
// the same phase for every card), and only while the card is shown and
// some dot is drawn. The card reads as one sentence.
Item {
    id: root

    property AgentNetworkModel model: AgentNetworkModel {}

    implicitWidth: 360
    implicitHeight: stack.implicitHeight + 2 * NetworkLooks.cardPadding

    Accessible.role: Accessible.Grouping
    Accessible.name: model.accessibleLabel

    Binding {
        target: root.model
        property: "width"
        value: area.width
    }
    Binding {
        target: root.model
        property: "moving"
        value: !root.Environment.isStaticRender && !root.Environment.reduceMotion
    }

    // The window's shared timeline, while the card is shown and a dot moves.
    MiniOrbTicker {
        objectName: "networkTicker"
        paused: !root.model.animates
        onSecondsChanged: root.model.advanceTo(seconds)
    }

    Rectangle {
        anchors.fill: parent
        radius: NetworkLooks.cardRadius
        color: NetworkLooks.cardFill
    }

    Column {
        id: stack
        x: NetworkLooks.cardPadding
        y: NetworkLooks.cardPadding
        width: root.width - 2 * NetworkLooks.cardPadding
        spacing: NetworkLooks.cardSpacing

        Item {
            width: parent.width
            height: Math.max(heading.height, lastTime.height)
            Accessible.ignored: true

            Row {
                id: heading
                spacing: NetworkLooks.rowSpacing
                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: NetworkLooks.headingSymbol
                    size: NetworkLooks.headingSymbolSize
                    color: root.Environment.palette.secondary
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: NetworkLooks.heading
                    textFormat: Text.PlainText
                    font: NetworkLooks.headingFont
                    color: root.Environment.palette.secondary
                }
            }
            Text {
                id: lastTime
                objectName: "networkLastTime"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: root.model.hasLinks
                width: Math.min(implicitWidth, parent.width - heading.width - NetworkLooks.rowSpacing)
                text: root.model.lastTalkTime
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                horizontalAlignment: Text.AlignRight
                font: NetworkLooks.timeFont
                color: root.Environment.palette.muted
            }
        }

        Item {
            id: area
            objectName: "networkArea"
            width: parent.width
            height: root.model.areaHeight
            Accessible.ignored: true

            SmoothShape {
                objectName: "networkWires"
                anchors.fill: parent
                ShapePath {
                    strokeColor: NetworkLooks.wireColour
                    strokeWidth: NetworkLooks.wireWidth
                    fillColor: "transparent"
                    PathSvg { path: root.model.plainWires }
                }
                ShapePath {
                    strokeColor: NetworkLooks.arcColour
                    strokeWidth: NetworkLooks.arcWidth
                    fillColor: "transparent"
                    capStyle: ShapePath.FlatCap
                    joinStyle: ShapePath.MiterJoin
                    miterLimit: NetworkLooks.arcMiterLimit
                    strokeStyle: ShapePath.DashLine
                    dashPattern: NetworkLooks.arcDashes
                    dashOffset: 0
                    PathSvg { path: root.model.dashedWires }
                }
            }

            Item {
                objectName: "networkDots"
                anchors.fill: parent
                Repeater {
                    model: root.model.dots.length
                    // Qt 6.4's linter does not see the ids of the enclosing file inside an
                    // inline delegate; they resolve at run time.
                    // qmllint disable unqualified
                    Rectangle {
                        required property int index
                        readonly property var dot: root.model.dots[index] ?? ({ x: 0, y: 0, diameter: 0 })
                        objectName: "networkDot"
                        x: dot.x - dot.diameter / 2
                        y: dot.y - dot.diameter / 2
                        width: dot.diameter
                        height: dot.diameter
                        radius: dot.diameter / 2
                        color: dot.colour ?? "transparent"
                    }
                }
            }

            Repeater {
                model: root.model.people
                Item {
                    id: column
                    required property var modelData
                    objectName: "networkPerson-" + modelData.id
                    NetworkPersonNode {
                        x: column.modelData.x - width / 2
                        y: NetworkLooks.rowPerson - height / 2
                        initial: column.modelData.initial
                        name: column.modelData.name
                        isMe: column.modelData.isMe
                    }
                    NetworkAINode {
                        x: column.modelData.x - width / 2
                        y: NetworkLooks.rowAI - height / 2
                        provider: column.modelData.provider
                        caption: column.modelData.caption
                    }
                }
            }

            Repeater {
                model: root.model.helpers
                NetworkHelperNode {
                    required property var modelData
                    objectName: "networkHelper-" + modelData.id
                    x: modelData.x - width / 2
                    y: NetworkLooks.rowHelpers - height / 2
                    provider: modelData.provider
                    task: modelData.task
                }
            }
        }

        Item {
            objectName: "networkLastTalk"
            visible: root.model.hasLinks
            width: parent.width
            height: Math.max(sender.height, message.y + message.height, tag.y + tag.height)
            Accessible.ignored: true

            Text {
                id: sender
                y: NetworkLooks.kindPaddingUpDown
                text: root.model.senderLabel
                textFormat: Text.PlainText
                maximumLineCount: 1
                font: NetworkLooks.senderFont
                color: root.Environment.palette.primary
            }
            Rectangle {
                id: tag
                x: sender.width + NetworkLooks.rowSpacing
                y: sender.y + sender.baselineOffset - kind.baselineOffset - NetworkLooks.kindPaddingUpDown
                width: kind.implicitWidth + 2 * NetworkLooks.kindPaddingAcross
                height: kind.implicitHeight + 2 * NetworkLooks.kindPaddingUpDown
                radius: height / 2
                color: NetworkLooks.kindFill

                Text {
                    id: kind
                    x: NetworkLooks.kindPaddingAcross
                    y: NetworkLooks.kindPaddingUpDown
                    text: root.model.kind
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    font: NetworkLooks.kindFont
                    color: root.Environment.palette.secondary
                }
            }
            Text {
                id: message
                x: tag.x + tag.width + NetworkLooks.rowSpacing
                y: sender.y + sender.baselineOffset - baselineOffset
                width: Math.max(0, parent.width - x)
                text: root.model.message
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font: NetworkLooks.messageFont
                color: root.Environment.palette.secondary
            }
        }
    }
}
