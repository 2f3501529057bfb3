import QtQuick
import QtQuick.Shapes
import HelvaneUI

// One tile pinned on the home page, chosen by its name: today's date, the
// time, the shell's agents, or a folder's repository at most 360 wide; a
// name that is none of these draws nothing. The date and the time turn at
// each minute boundary.
Item {
    id: root

    property string pin
    property canvasshelldata shellData
    property canvascontext context
    readonly property int kind: HomePinLooks.kind(pin)

    implicitWidth: tile.implicitWidth
    implicitHeight: tile.implicitHeight

    Loader {
        id: tile
        sourceComponent: {
            switch (root.kind) {
            case HomePinLooks.Date:
            case HomePinLooks.Clock:
                return timeTile
            case HomePinLooks.Agents:
                return agents
            case HomePinLooks.Repository:
                return repository
            }
            return null
        }
    }

    // Qt 6.4's linter does not see the ids of the enclosing file inside a
    // component; they resolve at run time.
    // qmllint disable unqualified
    Component {
        id: timeTile
        Item {
            id: face
            objectName: root.kind === HomePinLooks.Date ? "dateTile" : "clockTile"
            implicitWidth: Math.max(HomePinLooks.leastWidth, texts.implicitWidth + 2 * HomePinLooks.padding)
            implicitHeight: texts.implicitHeight + 2 * HomePinLooks.padding
            width: implicitWidth
            height: implicitHeight

            HomeTime { id: time }

            SmoothShape {
                anchors.fill: parent
                ShapePath {
                    fillColor: HomePinLooks.tileFill
                    strokeColor: "transparent"
                    PathSvg {
                        path: ShapePaths.roundedRect(face.width, face.height, HomePinLooks.radius)
                    }
                }
            }
            Column {
                id: texts
                x: HomePinLooks.padding
                y: HomePinLooks.padding
                spacing: root.kind === HomePinLooks.Clock ? HomePinLooks.clockSpacing : 0

                Text {
                    objectName: "pinDay"
                    visible: root.kind === HomePinLooks.Date
                    textFormat: Text.PlainText
                    text: time.day
                    font: HomePinLooks.dayFont
                    color: root.Environment.palette.primary
                }
                Text {
                    objectName: "pinWeekday"
                    visible: root.kind === HomePinLooks.Date
                    textFormat: Text.PlainText
                    text: time.weekday
                    font: HomePinLooks.weekdayFont
                    color: root.Environment.palette.secondary
                }
                Text {
                    objectName: "pinMonth"
                    visible: root.kind === HomePinLooks.Date
                    textFormat: Text.PlainText
                    text: time.monthYear
                    font: HomePinLooks.monthFont
                    color: root.Environment.palette.muted
                }
                Text {
                    objectName: "pinTime"
                    visible: root.kind === HomePinLooks.Clock
                    textFormat: Text.PlainText
                    text: time.time
                    font: HomePinLooks.timeFont
                    color: root.Environment.palette.primary
                }
                Text {
                    objectName: "pinZone"
                    visible: root.kind === HomePinLooks.Clock
                    textFormat: Text.PlainText
                    text: time.zone
                    font: HomePinLooks.zoneFont
                    color: root.Environment.palette.muted
                }
            }
        }
    }
    Component {
        id: agents
        AgentsFlowBlock {
            objectName: "pinAgents"
            width: root.width
            shellData: root.shellData
            context: root.context
            projects: HomePinLooks.projects(root.shellData)
        }
    }
    Component {
        id: repository
        Item {
            implicitWidth: Math.min(HomePinLooks.repositoryWidth, tree.implicitWidth)
            implicitHeight: tree.implicitHeight
            width: root.width
            height: implicitHeight
            RepositoryTreeBlock {
                id: tree
                objectName: "pinRepository"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(HomePinLooks.repositoryWidth, parent.width)
                context: root.context
                folder: HomePinLooks.folder(root.pin)
            }
        }
    }
    // qmllint enable unqualified
}
