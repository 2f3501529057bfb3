import QtQuick
import QtQuick.Controls
import HelvaneUI

// One row of a canvas column: the block at its place, measured for the
// drag arithmetic, with the hover handle and the press-and-drag that move
// it, lifted while it is dragged.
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
    readonly property bool still: Environment.isStaticRender || Environment.reduceMotion
    // The press-and-drag is armed by a long press.
    property bool armed: false

    visible: present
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
        if (present && !still && column.entryMotion.animated) {
            entry.restart()
        }
    }

    function reportHeight() {
        column.setHeight(position, content.implicitHeight)
    }

    SoftShadow {
        anchors.fill: entering
        color: "#80000000"
        blur: 16
        offsetY: 8
        radius: 12
        opacity: row.lifted ? 1 : 0
        visible: opacity > 0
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

    HoverHandler {
        onHoveredChanged: hovered ? row.column.hoverEntered(row.position) : row.column.hoverLeft(row.position)
    }

    // Press and hold, then drag: the drag handler follows the press from
    // its start but is out of reach until the long press has armed it, so
    // the block's own buttons and handlers keep working.
    TapHandler {
        longPressThreshold: 0.3
        dragThreshold: 10
        onLongPressed: row.armed = !row.Environment.isStaticRender
        onPressedChanged: {
            if (!pressed && !pressDrag.active) {
                row.armed = false
            }
        }
    }
    DragHandler {
        id: pressDrag
        target: null
        dragThreshold: row.armed ? 2 : 30000
        onCentroidChanged: {
            if (active) {
                row.column.dragChanged(row.position, centroid.scenePosition.y - centroid.scenePressPosition.y)
            }
        }
        // The move that starts the drag is its first step.
        onActiveChanged: {
            if (active) {
                row.column.dragChanged(row.position, centroid.scenePosition.y - centroid.scenePressPosition.y)
            } else {
                row.armed = false
                row.column.dragEnded()
            }
        }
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
        ToolTip.visible: handleHover.hovered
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
