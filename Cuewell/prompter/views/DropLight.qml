import QtQuick
import QtQuick.Shapes
import HelvaneUI
import Cuewell

// The drop highlight: the panel's edge glows pale blue under a white line
// while files are dragged over it, and a moment after a drop. The glow is
// one wide stroke, blurred.
Item {
    id: root

    property var frame: ({})
    readonly property motion fade: frame.dropMotion || ShellMotion.fadeOut

    opacity: frame.dropOpacity || 0
    visible: opacity > 0

    Behavior on opacity {
        enabled: root.fade.animated && !root.Environment.reduceMotion
        NumberAnimation { duration: root.fade.duration; easing: root.fade.easing }
    }

    DropGlow {
        anchors.fill: parent
        frame: root.frame
    }

    PanelOutline {
        id: line
        anchors.fill: parent
        rimOnly: !!root.frame.dropRimOnly
        upsideDown: !!root.frame.dropUpsideDown
        stripLeft: root.frame.stripLeft || 0
        stripRight: root.frame.stripRight || 0
        stripRound: root.frame.stripRound || 0
        island: !!root.frame.stripIsland
    }

    SmoothShape {
        anchors.fill: parent
        opacity: root.frame.edgeOpacity || 0
        ShapePath {
            fillColor: "transparent"
            strokeColor: PanelLook.edge
            strokeWidth: root.frame.edgeWidth || 0
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathPolyline { path: line.points }
        }
    }
}
