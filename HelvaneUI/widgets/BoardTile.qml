import QtQuick
import HelvaneUI

// One tile of the widget board: the widget bare on the board's dark card,
// its size control in Arrange mode, dragged by its id as plain text (the
// pointer carrying its faded picture) and taking another tile's id dropped
// on it. A tile the user brings in grows from a little smaller as it fades
// in; a leaving one shrinks and fades where it stood, then goes. The card
// is dark in either scheme, so all on it writes in the dark palette.
PaletteScope {
    id: root

    property string tile
    property string widget
    property real tileWidth
    property int span: 1
    property bool leaving: false
    property WidgetBoardModel board
    property canvascontext context
    readonly property bool still: Environment.reduceMotion || Environment.isStaticRender
    readonly property motion spring: WidgetBoardLooks.spring(still)
    // The share of the tile shown as it comes and goes.
    property real presence: 1
    // The drag waits for the tile's picture, which the pointer carries.
    property bool dragWanted: false
    property bool previewReady: false

    width: tileWidth
    height: Math.max(WidgetBoardLooks.tileMinHeight, block.implicitHeight + 2 * WidgetBoardLooks.tileInset)
    opacity: presence * (board && board.carried === tile ? WidgetBoardLooks.carriedOpacity : 1)
    scale: board ? WidgetBoardLooks.tileScale(board.arranging) : 1
    transform: Scale {
        origin.x: root.width / 2
        origin.y: root.height / 2
        xScale: WidgetBoardLooks.appearScale + (1 - WidgetBoardLooks.appearScale) * root.presence
        yScale: WidgetBoardLooks.appearScale + (1 - WidgetBoardLooks.appearScale) * root.presence
    }
    BoardFlow.leaving: leaving

    NumberAnimation {
        id: presenceAnimation
        target: root
        property: "presence"
        duration: root.spring.duration
        easing: root.spring.easing
        onFinished: if (root.leaving) root.board.release(root.tile)
    }
    function appear(shown) {
        presenceAnimation.stop()
        if (still) {
            presence = shown ? 1 : 0
            if (!shown) board.release(tile)
            return
        }
        presenceAnimation.to = shown ? 1 : 0
        presenceAnimation.start()
    }
    Component.onCompleted: {
        if (board && board.changing && !still) {
            presence = 0
            appear(true)
        }
    }
    onLeavingChanged: appear(!leaving)

    function startDrag() {
        if (dragWanted && previewReady) {
            dragWanted = false
            Drag.active = true
        }
    }

    Behavior on width { NumberAnimation { duration: root.spring.duration; easing: root.spring.easing } }
    // A tile stands at its first place at once, and springs to later ones.
    Behavior on x {
        enabled: root.BoardFlow.placed
        NumberAnimation { duration: root.spring.duration; easing: root.spring.easing }
    }
    Behavior on y {
        enabled: root.BoardFlow.placed
        NumberAnimation { duration: root.spring.duration; easing: root.spring.easing }
    }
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
        enabled: !root.Environment.isStaticRender && !root.leaving
        drag.target: handle
        onPressed: (mouse) => {
            root.previewReady = false
            root.Drag.hotSpot = Qt.point(mouse.x, mouse.y)
            root.grabToImage((picture) => {
                root.Drag.imageSource = WidgetBoardLooks.dragPreview(picture.image)
                root.previewReady = true
                root.startDrag()
            })
        }
        // Once started, the drag ends itself at its drop.
        drag.onActiveChanged: {
            root.dragWanted = drag.active
            root.startDrag()
        }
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
        ink: WidgetBoardLooks.tileInk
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
        enabled: !root.leaving
        keys: ["text/plain"]
        onDropped: (drop) => {
            drop.accepted = root.board.drop(drop.text, root.tile)
            if (drop.accepted) {
                drop.acceptProposedAction()
            }
        }
    }
}
