import QtQuick
import HelvaneUI

// A band of light sweeping across its frame once every 1.4 seconds on the
// window's shared timeline, adding to what lies under it (the hardware
// renderer adds it in a shader; the software one lays a plain white band).
// It takes no clicks and does not clip; a static render draws one frame.
Item {
    id: root

    readonly property real time: ticker.seconds

    MiniOrbTicker {
        id: ticker
        paused: root.Environment.isStaticRender
    }

    Item {
        objectName: "shimmerBand"
        x: DictationLooks.shimmerOffset(root.time, root.width)
        width: root.width * DictationLooks.shimmerBand
        height: root.height

        ShaderEffect {
            id: added
            anchors.fill: parent
            visible: GraphicsInfo.shaderType === GraphicsInfo.RhiShader
            readonly property color peak: DictationLooks.shimmerPeak
            fragmentShader: "../foundation/shaders/plusLighter.frag.qsb"
        }
        Rectangle {
            anchors.fill: parent
            visible: !added.visible
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 0.5; color: DictationLooks.shimmerPeak }
                GradientStop { position: 1; color: "transparent" }
            }
        }
    }
}
