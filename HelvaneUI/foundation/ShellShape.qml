import QtQuick
import HelvaneUI
import QtQuick.Shapes

// The filled notch outline. A change of `shoulder` or `corner` morphs the
// outline with `animation` (none by default: the change applies at once).
SmoothShape {
    id: root

    property real shoulder: 14
    property real corner: 24
    property color fillColor: Environment.palette.background
    property motion animation

    Behavior on shoulder {
        enabled: root.animation.animated
        NumberAnimation { duration: root.animation.duration; easing: root.animation.easing }
    }
    Behavior on corner {
        enabled: root.animation.animated
        NumberAnimation { duration: root.animation.duration; easing: root.animation.easing }
    }

    ShapePath {
        fillColor: root.fillColor
        strokeColor: "transparent"
        PathSvg { path: ShellPaths.shape(root.width, root.height, root.shoulder, root.corner) }
    }
}
