import QtQuick
import HelvaneUI

// Swells and brightens its content briefly each time `trigger` changes to a
// new value, with the spring of arriving results, each way in the spring's
// own settling time; nothing under reduced motion or in a static render.
// The brightening needs a shader, so Qt Quick's software renderer shows the
// swell alone.
Item {
    id: root

    property int trigger: 0
    default property alias content: holder.data
    readonly property motion spring: MotionContexts.arrivalPulse(Environment.reduceMotion,
                                                                 Environment.isStaticRender)

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    onTriggerChanged: {
        if (spring.animated) {
            pulse.restart()
        }
    }

    Item {
        id: holder
        objectName: "pulseHolder"

        property real brightness: 0

        anchors.fill: parent
        layer.enabled: brightness > 0 && GraphicsInfo.shaderType === GraphicsInfo.RhiShader
        layer.effect: ShaderEffect {
            // The effect is an inline component: Qt 6.4's linter does not see
            // the holder's id there; it resolves at run time.
            readonly property real brightness: holder.brightness // qmllint disable unqualified
            fragmentShader: "shaders/brighten.frag.qsb"
        }
    }

    SequentialAnimation {
        id: pulse
        objectName: "pulse"
        ParallelAnimation {
            NumberAnimation {
                target: holder; property: "scale"; to: MotionContexts.arrivalScale
                duration: root.spring.duration; easing: root.spring.easing
            }
            NumberAnimation {
                target: holder; property: "brightness"; to: MotionContexts.arrivalBrightness
                duration: root.spring.duration; easing: root.spring.easing
            }
        }
        ParallelAnimation {
            NumberAnimation {
                target: holder; property: "scale"; to: 1
                duration: root.spring.duration; easing: root.spring.easing
            }
            NumberAnimation {
                target: holder; property: "brightness"; to: 0
                duration: root.spring.duration; easing: root.spring.easing
            }
        }
    }
}
