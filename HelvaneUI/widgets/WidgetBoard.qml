import QtQuick
import QtQuick.Layouts
import HelvaneUI

// One Widgets tab's widgets as tiles in three flowing columns: dragged onto
// one another to reorder, and in Arrange mode sized, hidden and shown again.
// The arrangement is kept per tab. The board reports its height under the
// canvas key of `heightKeys`.
Item {
    id: root

    property string tabId
    property var widgets: []
    // Arrange mode as the board starts; the Arrange button toggles it.
    property bool arranging: false
    property canvascontext context
    property HeightKeys heightKeys: null
    readonly property WidgetBoardModel model: board
    readonly property bool still: Environment.reduceMotion || Environment.isStaticRender

    implicitHeight: stack.implicitHeight

    WidgetBoardModel {
        id: board
        objectName: "boardModel"
        tabId: root.tabId
        widgets: root.widgets
        boardWidth: flow.width
        Component.onCompleted: arranging = root.arranging
    }

    HeightReport {
        objectName: "boardHeight"
        anchors.fill: stack
        key: root.heightKeys ? root.heightKeys.canvas : null
    }

    Column {
        id: stack
        width: root.width
        spacing: WidgetBoardLooks.spacing

        RowLayout {
            width: root.width
            spacing: WidgetBoardLooks.headerSpacing

            Item { Layout.fillWidth: true }
            StyledButton {
                id: showHidden
                objectName: "boardShowHidden"
                visible: board.showsHiddenMenu
                buttonStyle: ButtonKinds.Quiet
                text: board.showHiddenText
                symbol: "eye"
                font: WidgetBoardLooks.menuFont
                // The menu hangs below the button, its trailing edge at the
                // button's, so that it stays on the board at the trailing edge.
                onClicked: hiddenMenu.openUnderEnd(showHidden)

                AppMenu {
                    id: hiddenMenu
                    objectName: "boardHiddenMenu"
                    Instantiator {
                        model: board.hiddenTiles
                        // qmllint disable unqualified
                        delegate: AppMenuItem {
                            id: hiddenItem
                            required property var modelData
                            objectName: "boardHiddenItem"
                            text: hiddenItem.modelData.title
                            onTriggered: root.model.showAgain(hiddenItem.modelData.id)
                        }
                        onObjectAdded: (index, object) => hiddenMenu.insertItem(index, object)
                        onObjectRemoved: (index, object) => hiddenMenu.removeItem(object)
                    }
                }
            }
            StyledButton {
                objectName: "boardArrange"
                buttonStyle: ButtonKinds.Chip
                text: board.arrangeText
                symbol: board.arrangeSymbol
                onClicked: board.toggleArranging()
            }
        }

        BoardFlow {
            id: flow
            objectName: "boardFlow"
            width: root.width
            height: implicitHeight
            gap: WidgetBoardLooks.gap

            // Tiles that moved stand in their new order.
            Connections {
                target: board
                function onTilesChanged() { flow.relayout() }
            }
            Repeater {
                model: board.tiles

                // Qt 6.4's linter does not see the ids of the enclosing file inside
                // an inline delegate; they resolve at run time.
                // qmllint disable unqualified
                BoardTile {
                    id: tileItem
                    required tile
                    required widget
                    required tileWidth
                    required span
                    required leaving
                    objectName: "boardTile:" + tileItem.tile
                    board: root.model
                    context: root.context
                }
            }
        }
    }
}
