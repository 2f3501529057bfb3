import QtQuick
import HelvaneUI

// Draws the eye to a highlighted row: while `on`, the row swells a little
// and settles twice when it shows, growing from the middle of its leading
// edge. It adds only that motion; the row brings its own looks. A still
// picture draws the row at rest.
Item {
    id: root

    property bool on: false
    property real pulseScale: beats.scale

    implicitWidth: childrenRect.width
    implicitHeight: childrenRect.height

    HighlightBeats {
        id: beats
        on: root.on
        staticRender: root.Environment.isStaticRender
    }

    transform: Scale {
        origin.x: 0
        origin.y: root.height / 2
        xScale: root.pulseScale
        yScale: root.pulseScale
    }

    Behavior on pulseScale {
        enabled: beats.motion.animated
        NumberAnimation {
            duration: beats.motion.duration
            easing: beats.motion.easing
        }
    }

    onVisibleChanged: visible ? beats.start() : beats.stop()
    Component.onCompleted: beats.start()
    Component.onDestruction: beats.stop()
}
