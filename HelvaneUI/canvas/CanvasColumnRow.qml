import QtQuick
import QtQuick.Controls
import HelvaneUI

// One row of a canvas column: the block at its place, measured for the
// drag arithmetic, with the hover handle and the press-and-drag that move
// it, lifted while it is dragged, fading out where it stood when a new
// revision leaves it out.
Item {
    id: row

    property int position
    // The column's state; a row alone has a column of its own.
    property CanvasColumnModel column: CanvasColumnModel {}
    property canvasblock block
    property canvasshelldata shellData
    property canvascontext context
    readonly property var slot: position < column.rows.length ? column.rows[position] : ({})
    readonly property bool present: slot.present === true
    readonly property bool lifted: slot.lifted === true
    readonly property bool leaving: slot.leaving === true
    readonly property bool still: Environment.isStaticRender || Environment.reduceMotion
    // The press-and-drag is armed by a long press.
    readonly property bool armed: pressArea.armed

    visible: present || leaving
    height: content.height
    y: slot.y !== undefined ? slot.y : 0
    z: lifted ? 2 : 0
    scale: lifted ? column.liftedScale : 1

    Behavior on y {
        enabled: !row.lifted && row.present && row.column.slotMotion.animated
        NumberAnimation {
            duration: row.column.slotMotion.duration
            easing: row.column.slotMotion.easing
        }
    }
    Behavior on scale {
        enabled: !row.lifted && row.column.slotMotion.animated
        NumberAnimation {
            duration: row.column.slotMotion.duration
            easing: row.column.slotMotion.easing
        }
    }

    onPresentChanged: {
        if (!present) {
            return
        }
        leave.stop()
        // A canvas drawn whole here before comes in whole.
        if (!still && !column.arrivedWhole && column.entryMotion.animated) {
            entry.restart()
        } else {
            entry.stop()
            entering.opacity = 1
            entering.scale = 1
            entryShift.x = 0
            entryShift.y = 0
        }
    }
    onLeavingChanged: {
        if (leaving) {
            entry.stop()
            leave.restart()
        }
    }

    function reportHeight() {
        column.setHeight(position, content.implicitHeight)
    }

    SoftShadow {
        anchors.fill: pressArea
        color: CanvasInlineLooks.liftShadow
        blur: CanvasInlineLooks.liftShadowBlur
        offsetY: CanvasInlineLooks.liftShadowOffset
        radius: 12
        opacity: row.lifted ? 1 : 0
        visible: opacity > 0
    }

    // Press and hold, then drag: the area sees a press before the block's
    // text or buttons take it, and arms the drag only once the press has
    // been held, so the block's own buttons and handlers keep working.
    PressDragArea {
        id: pressArea
        width: row.width
        height: content.height
        active: !row.Environment.isStaticRender
        onDragMoved: y => row.column.dragChanged(row.position, y)
        onDraggingChanged: {
            if (!dragging) {
                row.column.dragEnded()
            }
        }

        Item {
            id: entering
            objectName: "rowContent"
            width: row.width
            height: content.height
            transformOrigin: row.column.entryOrigin

            CanvasBlockView {
                id: content
                width: row.width
                height: implicitHeight
                block: row.block
                shellData: row.shellData
                context: row.context
                onImplicitHeightChanged: row.reportHeight()
                Component.onCompleted: row.reportHeight()
            }

            transform: Translate {
                id: entryShift
            }
        }
    }

    ParallelAnimation {
        id: entry
        NumberAnimation {
            target: entering; property: "opacity"; from: 0; to: 1
            duration: row.column.entryMotion.duration; easing: row.column.entryMotion.easing
        }
        NumberAnimation {
            target: entering; property: "scale"; from: row.column.entryScale; to: 1
            duration: row.column.entryMotion.duration; easing: row.column.entryMotion.easing
        }
        NumberAnimation {
            target: entryShift; property: "x"; from: row.column.entryOffset.x; to: 0
            duration: row.column.entryMotion.duration; easing: row.column.entryMotion.easing
        }
        NumberAnimation {
            target: entryShift; property: "y"; from: row.column.entryOffset.y; to: 0
            duration: row.column.entryMotion.duration; easing: row.column.entryMotion.easing
        }
    }

    NumberAnimation {
        id: leave
        target: entering; property: "opacity"; to: 0
        duration: row.column.removalMotion.duration; easing: row.column.removalMotion.easing
    }

    RowHover {
        onPointedChanged: pointed ? row.column.hoverEntered(row.position) : row.column.hoverLeft(row.position)
    }

    Rectangle {
        id: handle
        objectName: "dragHandle"
        x: row.width - width + 2
        y: -8
        z: 3
        width: 26
        height: 18
        radius: height / 2
        color: CanvasInlineLooks.handleFill
        opacity: row.slot.handle === true ? 1 : 0
        visible: opacity > 0
        Behavior on opacity {
            NumberAnimation {
                duration: row.column.hoverMotion.duration
                easing: row.column.hoverMotion.easing
            }
        }

        Symbol {
            anchors.centerIn: parent
            name: "line.3.horizontal"
            size: 10
            color: row.Environment.palette.secondary
        }

        HoverHandler {
            id: handleHover
        }
        ToolTip.visible: handleHover.HoverMoves.pointed
        ToolTip.text: row.column.handleToolTip

        DragHandler {
            id: handleDrag
            target: null
            dragThreshold: 2
            onCentroidChanged: {
                if (active) {
                    row.column.dragChanged(row.position, centroid.scenePosition.y - centroid.scenePressPosition.y)
                }
            }
            onActiveChanged: {
                if (active) {
                    row.column.dragChanged(row.position, centroid.scenePosition.y - centroid.scenePressPosition.y)
                } else {
                    row.column.dragEnded()
                }
            }
        }
    }
}
