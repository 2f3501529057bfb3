import QtQuick
import HelvaneUI
import Cuewell

// The see-through water around the pointer: a soft hole that trails the
// pointer like a drop of water and melts into the bottom edge near it. The
// panel takes `effect` as its layer's effect while the effect `runs`; the
// same pass clips the panel to the outline `outline` covers (a texture
// provider of the panel's size). The effect needs a shader; under Qt
// Quick's software renderer, which runs none, the panel shows whole and its
// outline's cut clears what lies past its curves.
Item {
    id: root

    property var water: ({ on: false, x: 0, y: 0 })
    property Item outline
    readonly property bool runs: GraphicsInfo.shaderType === GraphicsInfo.RhiShader
                                 && !Environment.isStaticRender
    readonly property motion headMotion: WaterMotion.head(Environment.reduceMotion)
    readonly property motion tailMotion: WaterMotion.tail(Environment.reduceMotion)

    property real size: water.on ? 1 : 0
    // The drop shows (or is still shrinking away).
    readonly property bool shows: size > WaterMotion.gone
    property real headX: water.x
    property real headY: water.y
    property real tailX: headX
    property real tailY: headY

    Behavior on size {
        enabled: root.headMotion.animated
        NumberAnimation { duration: root.headMotion.duration; easing: root.headMotion.easing }
    }
    Behavior on headX {
        enabled: root.headMotion.animated
        NumberAnimation { duration: root.headMotion.duration; easing: root.headMotion.easing }
    }
    Behavior on headY {
        enabled: root.headMotion.animated
        NumberAnimation { duration: root.headMotion.duration; easing: root.headMotion.easing }
    }
    Behavior on tailX {
        enabled: root.tailMotion.animated
        NumberAnimation { duration: root.tailMotion.duration; easing: root.tailMotion.easing }
    }
    Behavior on tailY {
        enabled: root.tailMotion.animated
        NumberAnimation { duration: root.tailMotion.duration; easing: root.tailMotion.easing }
    }

    readonly property Component effect: Component {
        ShaderEffect {
            // The effect is an inline component: Qt 6.4's linter does not see
            // the ids of the enclosing file there; they resolve at run time.
            // qmllint disable unqualified
            readonly property size viewSize: Qt.size(width, height)
            readonly property point head: Qt.point(root.headX, root.headY)
            readonly property point tail: Qt.point(root.tailX, root.tailY)
            // A drop that has shrunk away cuts no hole and draws no rim.
            readonly property real size: root.size > WaterMotion.gone ? root.size : 0
            readonly property real blur: WaterMotion.blur
            readonly property real rimEdge: WaterMotion.rimEdge
            readonly property real holeEdge: WaterMotion.holeEdge
            readonly property real rimOpacity: WaterMotion.rimOpacity
            readonly property real bandTop: height + WaterMotion.bandGap
            readonly property real bandHeight: WaterMotion.bandHeight
            readonly property Item outline: root.outline
            // qmllint enable unqualified
            // With no drop the pass only clips to the outline.
            fragmentShader: size > 0 ? "shaders/water.frag.qsb" : "shaders/outline.frag.qsb"
        }
    }
}
