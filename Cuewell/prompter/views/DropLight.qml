import QtQuick
import QtQuick.Shapes
import HelvaneUI
import Cuewell

// The drop highlight: the panel's edge glows pale blue under a white line
// while files are dragged over it, and a moment after a drop.
Item {
    id: root

    property var frame: ({})
    readonly property string path: frame.dropEdge === PanelKinds.Outline
                                   ? (frame.upsideDown ? PanelShapes.upsideDown(width, height)
                                                       : PanelShapes.strip(width, height, frame.stripLeft || 0,
                                                                           frame.stripRight || 0,
                                                                           frame.stripIsland || false,
                                                                           frame.stripRound || 0))
                                   : PanelShapes.rim(width, height, frame.dropEdge === PanelKinds.RimUpsideDown)
    readonly property motion fade: frame.dropMotion || ShellMotion.fadeOut

    opacity: frame.dropOpacity || 0
    visible: opacity > 0

    Behavior on opacity {
        enabled: root.fade.animated && !root.Environment.reduceMotion
        NumberAnimation { duration: root.fade.duration; easing: root.fade.easing }
    }

    // The glow: strokes of falling width and rising opacity, one over the
    // other, stand in for the blurred wide stroke.
    Repeater {
        model: root.frame.glowLayers || []
        // Qt 6.4's linter does not see the ids of the enclosing file inside an
        // inline delegate; they resolve at run time.
        // qmllint disable unqualified
        Shape {
            id: glowStroke
            required property var modelData
            anchors.fill: parent
            opacity: glowStroke.modelData.opacity
            ShapePath {
                fillColor: "transparent"
                strokeColor: PanelLook.accent
                strokeWidth: glowStroke.modelData.width
                capStyle: ShapePath.RoundCap
                joinStyle: ShapePath.RoundJoin
                PathSvg { path: root.path }
            }
        }
    }

    Shape {
        anchors.fill: parent
        opacity: root.frame.edgeOpacity || 0
        ShapePath {
            fillColor: "transparent"
            strokeColor: PanelLook.edge
            strokeWidth: root.frame.edgeWidth || 0
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathSvg { path: root.path }
        }
    }
}
