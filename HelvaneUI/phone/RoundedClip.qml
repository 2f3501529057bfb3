import QtQuick

// Cuts its content to a rounded rectangle of its size. Qt Quick clips
// children only to rectangles, so the content is drawn into a layer that a
// small shader masks at the rounded outline; Qt Quick's software renderer
// runs no shaders, and there the content is clipped to the rectangle.
Item {
    id: root

    property real radius: 0
    default property alias content: holder.data

    readonly property bool masks: GraphicsInfo.shaderType === GraphicsInfo.RhiShader

    clip: !masks

    Item {
        id: holder
        objectName: "roundedClipHolder"
        anchors.fill: parent
        layer.enabled: root.masks
        layer.smooth: true
        layer.effect: ShaderEffect {
            // The effect is an inline component: Qt 6.4's linter does not see
            // the root's id there; it resolves at run time.
            readonly property size size: Qt.size(width, height)
            readonly property real radius: root.radius // qmllint disable unqualified
            fragmentShader: "shaders/roundedclip.frag.qsb"
        }
    }
}
