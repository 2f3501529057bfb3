import QtQuick
import HelvaneUI

// Swells its content briefly each time `trigger` changes to a new value,
// with the spring of arriving results; nothing under reduced motion.
Item {
    id: root

    property int trigger: 0
    default property alias content: holder.data
    readonly property motion spring: MotionContexts.arrivalPulse(Environment.reduceMotion)

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    onTriggerChanged: {
        if (spring.animated) {
            pulse.restart()
        }
    }

    Item {
        id: holder
        anchors.fill: parent
    }

    SequentialAnimation {
        id: pulse
        objectName: "pulse"
        NumberAnimation {
            target: holder; property: "scale"; to: 1.04
            duration: root.spring.duration / 2; easing: root.spring.easing
        }
        NumberAnimation {
            target: holder; property: "scale"; to: 1
            duration: root.spring.duration / 2; easing: root.spring.easing
        }
    }
}
