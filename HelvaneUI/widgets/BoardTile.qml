import QtQuick
import HelvaneUI

// One tile of the widget board: the widget bare on the board's dark card,
// its size control in Arrange mode, dragged by its id as plain text and
// taking another tile's id dropped on it.
Item {
    id: root

    property string tile
    property string widget
    property real tileWidth
    property int span: 1
    property WidgetBoardModel board
    property canvascontext context
    readonly property bool still: Environment.reduceMotion || Environment.isStaticRender
    readonly property motion spring: WidgetBoardLooks.spring(still)

    width: tileWidth
    height: Math.max(WidgetBoardLooks.tileMinHeight, block.implicitHeight + 2 * WidgetBoardLooks.tileInset)
    opacity: board && board.carried === tile ? WidgetBoardLooks.carriedOpacity : 1
    scale: board ? WidgetBoardLooks.tileScale(board.arranging) : 1

    Behavior on width { NumberAnimation { duration: root.spring.duration; easing: root.spring.easing } }
    Behavior on x { NumberAnimation { duration: root.spring.duration; easing: root.spring.easing } }
    Behavior on y { NumberAnimation { duration: root.spring.duration; easing: root.spring.easing } }
    Behavior on scale { NumberAnimation { duration: root.spring.duration; easing: root.spring.easing } }

    // The border, brighter at the top than at the bottom, is the ring of a
    // gradient that the card leaves showing around itself.
    Rectangle {
        objectName: "tileBorder"
        anchors.fill: parent
        radius: WidgetBoardLooks.tileRadius
        gradient: Gradient {
            GradientStop {
                position: 0
                color: root.board ? WidgetBoardLooks.borderTop(root.board.arranging) : WidgetBoardLooks.borderBottom
            }
            GradientStop { position: 1; color: WidgetBoardLooks.borderBottom }
        }
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: WidgetBoardLooks.borderWidth
        radius: WidgetBoardLooks.tileRadius - WidgetBoardLooks.borderWidth
        color: WidgetBoardLooks.tileFill
    }
    // A press and a move past the drag threshold carry the tile's id away
    // as plain text; the tile itself stays, dimmed, until the drag ends.
    // It lies under the widget, whose own controls take their presses first.
    Item { id: handle }
    MouseArea {
        id: press
        anchors.fill: parent
        enabled: !root.Environment.isStaticRender
        drag.target: handle
        // Once started, the drag ends itself at its drop.
        drag.onActiveChanged: if (drag.active) root.Drag.active = true
    }
    Drag.onDragStarted: root.board.carry(root.tile)
    Drag.onDragFinished: root.board.endCarry()
    Drag.dragType: Drag.Automatic
    Drag.supportedActions: Qt.MoveAction
    Drag.mimeData: { "text/plain": root.tile }

    WidgetBlock {
        id: block
        objectName: "tileBlock"
        x: WidgetBoardLooks.tileInset
        y: WidgetBoardLooks.tileInset
        width: root.width - 2 * WidgetBoardLooks.tileInset
        name: root.widget
        bare: true
        context: root.context
    }
    TileSizeControl {
        objectName: "tileSizeControl"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: WidgetBoardLooks.controlInset
        visible: root.board !== null && root.board.arranging
        board: root.board
        tileId: root.tile
        span: root.span
    }

    DropArea {
        anchors.fill: parent
        keys: ["text/plain"]
        onDropped: (drop) => {
            drop.accepted = root.board.drop(drop.text, root.tile)
            if (drop.accepted) {
                drop.acceptProposedAction()
            }
        }
    }
}
