import QtQuick
import HelvaneUI

// Who is at work, as a grid of desks: the assistant's tile, then one tile
// per worker, the busy first; a tap on a worker's tile opens its project.
// With no worker anywhere a line under the assistant's tile says when
// desks appear.
Item {
    id: root

    property AgentDesksModel model: AgentDesksModel {}

    implicitWidth: 320
    implicitHeight: 240

    AdaptiveScroll {
        anchors.fill: parent

        Column {
            width: root.width
            spacing: 8

            Grid {
                id: grid
                objectName: "desksGrid"
                width: parent.width
                columns: DeskLooks.columns(width)
                columnSpacing: 8
                rowSpacing: 8
                readonly property real cellWidth: (width - (columns - 1) * columnSpacing) / columns

                Repeater {
                    model: root.model.tiles
                    // Qt 6.4's linter does not see the ids of the enclosing file inside an
                    // inline delegate; they resolve at run time.
                    // qmllint disable unqualified
                    Item {
                        id: cell
                        required property var modelData
                        required property int index
                        objectName: "desk-" + modelData.key
                        width: grid.cellWidth
                        height: tile.implicitHeight

                        DeskTile {
                            id: tile
                            width: parent.width
                            title: cell.modelData.title
                            detail: cell.modelData.detail
                            provider: cell.modelData.provider
                            active: cell.modelData.active
                            accessibleLabel: cell.modelData.accessibleLabel
                        }
                        FocusableButton {
                            objectName: "deskButton"
                            anchors.fill: parent
                            visible: !cell.modelData.assistant
                            Accessible.name: cell.modelData.accessibleLabel
                            onClicked: root.model.open(cell.index)
                        }
                    }
                }
            }

            Text {
                objectName: "desksEmpty"
                visible: root.model.empty
                width: parent.width
                topPadding: 8
                text: DeskLooks.emptyText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: DeskLooks.emptyFont
                color: root.Environment.palette.secondary
            }
        }
    }
}
