import QtQuick
import HelvaneUI

// A sideways row of children 9 apart, without a scroll bar. Live, it
// scrolls by a drag, a flick or the wheel and comes to rest on a child's
// leading edge; in a static render, its leading children, clipped at the
// trailing edge, with nothing to scroll.
Flickable {
    id: root

    default property alias content: row.data
    // The rest the row is moving to, or is at.
    property real restX: 0
    readonly property real limit: Math.max(0, contentWidth - width)

    function rest(x: real) {
        restX = x;
        settle.stop();
        settle.to = x;
        settle.start();
    }

    clip: true
    interactive: !Environment.isStaticRender
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    contentWidth: row.implicitWidth
    contentHeight: height
    implicitHeight: row.implicitHeight
    // A flick comes to rest where it slows down; a drag let go without a
    // flick where it was let go.
    onFlickEnded: rest(ResultViewLooks.restingX(row, contentX, limit))
    onDragEnded: {
        if (!flicking) {
            rest(ResultViewLooks.restingX(row, contentX, limit));
        }
    }

    Binding on contentX {
        when: root.Environment.isStaticRender
        value: 0
    }

    MotionAnimation {
        id: settle
        target: root
        property: "contentX"
        context: MotionContexts.ListUpdate
        reduceMotion: root.Environment.reduceMotion
    }
    WheelHandler {
        objectName: "sidewaysWheel"
        enabled: root.interactive
        orientation: Qt.Vertical
        target: null
        onWheel: event => root.rest(ResultViewLooks.wheelX(row, root.restX, root.limit, event.angleDelta.y))
    }
    Row {
        id: row
        spacing: ResultViewLooks.sidewaysSpacing
    }
}
