import QtQuick
import HelvaneUI

// One line of text in the pearl fill over a soft shadow of its letters
// (a dictated line's last words by default), blurred by `blur` points
// while it arrives. Its box is the text's with
// room for the shadow on every side; `textX` and `textY` say where the
// text lies in it. The fill, the shadow and the blur are a shader; the
// software renderer draws the text in the pearl's middle colour alone.
Item {
    id: root

    property alias text: label.text
    property alias font: label.font
    property real blur: 0
    property color shadowColour: DictationLooks.tailShadow
    property real shadowRadius: DictationLooks.tailShadowRadius
    readonly property real room: DictationLooks.tailShadowRoom
    readonly property real textX: label.x
    readonly property real textY: label.y
    readonly property real textWidth: label.implicitWidth
    readonly property real textHeight: label.implicitHeight

    width: label.implicitWidth + 2 * room
    height: label.implicitHeight + 2 * room

    layer.enabled: GraphicsInfo.shaderType === GraphicsInfo.RhiShader
    layer.effect: ShaderEffect {
        // The effect is an inline component: Qt 6.4's linter does not see
        // the root's id there; it resolves at run time.
        readonly property color topColour: DictationLooks.pearlTop
        readonly property color middleColour: DictationLooks.pearlMiddle
        readonly property color bottomColour: DictationLooks.pearlBottom
        readonly property color shadowColour: root.shadowColour // qmllint disable unqualified
        readonly property real shadowRadius: root.shadowRadius // qmllint disable unqualified
        readonly property real blur: root.blur // qmllint disable unqualified
        readonly property real textTop: DictationLooks.tailShadowRoom / Math.max(1, height)
        readonly property real textBottom: 1 - textTop
        readonly property point pointStep: Qt.point(1 / Math.max(1, width), 1 / Math.max(1, height))
        fragmentShader: "../foundation/shaders/pearlGlowText.frag.qsb"
    }

    Text {
        id: label
        x: root.room
        y: root.room
        textFormat: Text.PlainText
        font: DictationLooks.tailFont
        color: DictationLooks.pearlMiddle
        maximumLineCount: 1
    }
}
