import QtQuick
import QtQuick.Shapes
import HelvaneUI

// One project's column of the agents flow: "Idle" when it has no workers,
// else a card per worker (its provider's tile, its title, its owner and
// phase) over a flow line, then the project's pill with its picture, its
// name and, while any of its workers is active, a live dot.
Column {
    id: root

    // A column of AgentsFlowModel.columns.
    property var project: ({ "id": "", "name": "", "idle": false, "live": false, "width": 0, "workers": [] })
    // How far the flow lines are drawn, from 0 to 1.
    property real drawn: 1

    width: project.width
    spacing: 0

    Text {
        objectName: "agentsIdle"
        visible: root.project.idle
        anchors.horizontalCenter: parent.horizontalCenter
        bottomPadding: 8
        textFormat: Text.PlainText
        text: AgentsFlowLooks.idleText
        font: AgentsFlowLooks.idleFont
        color: root.Environment.palette.muted
    }

    Repeater {
        model: root.project.workers

        // Qt 6.4's linter does not see the ids of the enclosing file inside an
        // inline delegate; they resolve at run time.
        // qmllint disable unqualified
        Column {
            id: worker
            required property var modelData
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 0

            Item {
                id: card
                objectName: "agentsCard"
                width: AgentsFlowLooks.cardWidth
                height: Math.max(tile.height, texts.implicitHeight) + 12

                SmoothShape {
                    anchors.fill: parent
                    ShapePath {
                        strokeColor: "transparent"
                        fillColor: worker.modelData.active ? AgentsFlowLooks.activeCardFill : AgentsFlowLooks.cardFill
                        PathSvg { path: ShapePaths.roundedRect(card.width, card.height, AgentsFlowLooks.cardRadius) }
                    }
                }
                SmoothShape {
                    objectName: "agentsCardBorder"
                    anchors.fill: parent
                    visible: worker.modelData.active
                    ShapePath {
                        strokeColor: "transparent"
                        fillRule: ShapePath.OddEvenFill
                        fillColor: AgentsFlowLooks.activeBorder
                        PathSvg { path: ShapePaths.innerBorder(card.width, card.height, AgentsFlowLooks.cardRadius, 0.8) }
                    }
                }
                ProviderTile {
                    id: tile
                    x: 9
                    anchors.verticalCenter: parent.verticalCenter
                    provider: worker.modelData.provider
                    size: AgentsFlowLooks.markSize
                    running: worker.modelData.active
                }
                Column {
                    id: texts
                    x: tile.x + tile.width + 7
                    width: card.width - x - 9
                    anchors.verticalCenter: parent.verticalCenter

                    Text {
                        width: parent.width
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        textFormat: Text.PlainText
                        text: worker.modelData.title
                        font: AgentsFlowLooks.titleFont
                        color: root.Environment.palette.primary
                    }
                    Text {
                        objectName: "agentsPhase"
                        width: parent.width
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        textFormat: Text.PlainText
                        text: worker.modelData.line
                        font: AgentsFlowLooks.lineFont
                        color: worker.modelData.active ? AgentsFlowLooks.workingBlue : root.Environment.palette.secondary
                    }
                }
            }
            FlowLine {
                anchors.horizontalCenter: parent.horizontalCenter
                width: AgentsFlowLooks.lineWidth
                height: AgentsFlowLooks.lineHeight
                active: worker.modelData.active
                drawn: root.drawn
            }
        }
    }

    Rectangle {
        objectName: "agentsPill"
        anchors.horizontalCenter: parent.horizontalCenter
        width: pill.implicitWidth + 24
        height: pill.implicitHeight + 14
        radius: height / 2
        color: AgentsFlowLooks.pillFill

        Row {
            id: pill
            anchors.centerIn: parent
            spacing: 6

            ProjectAvatar {
                anchors.verticalCenter: parent.verticalCenter
                projectId: root.project.id
                name: root.project.name
                size: AgentsFlowLooks.markSize
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                maximumLineCount: 1
                textFormat: Text.PlainText
                text: root.project.name
                font: AgentsFlowLooks.nameFont
                color: root.Environment.palette.primary
            }
            LiveDot {
                objectName: "agentsLive"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.project.live
                color: AgentsFlowLooks.workingBlue
                size: AgentsFlowLooks.liveDotSize
                active: true
            }
        }
    }
}
