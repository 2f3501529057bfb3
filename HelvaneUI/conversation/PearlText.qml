import QtQuick
import HelvaneUI

// Text filled with the pale pearl gradient from top to bottom. The fill is
// a shader; the software renderer draws the pearl's middle colour.
Text {
    textFormat: Text.PlainText
    color: DictationLooks.pearlMiddle
    layer.enabled: GraphicsInfo.shaderType === GraphicsInfo.RhiShader
    layer.effect: ShaderEffect {
        readonly property color topColour: DictationLooks.pearlTop
        readonly property color middleColour: DictationLooks.pearlMiddle
        readonly property color bottomColour: DictationLooks.pearlBottom
        fragmentShader: "../foundation/shaders/pearlFill.frag.qsb"
    }
}
