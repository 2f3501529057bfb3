import QtQuick
import HelvaneUI

// An on/off switch in the welcome panel's pill style: a green or grey
// capsule with a white knob. It shows `isOn` and never changes it: a click
// only emits `clicked`, and the owner flips its own state. The knob slides
// and the fill cross-fades on the hover motion.
FocusableButton {
    id: root

    property bool isOn: false
    readonly property motion motion: MotionContexts.animation(MotionContexts.Hover, root.Environment.reduceMotion)

    ringRadius: height / 2
    implicitWidth: MacWelcomeLooks.switchSize.width
    implicitHeight: MacWelcomeLooks.switchSize.height
    Accessible.role: Accessible.Button
    Accessible.checkable: true
    Accessible.checked: isOn
    Accessible.description: MacWelcomeLooks.switchValue(isOn)

    background: Rectangle {
        objectName: "switchTrack"
        radius: height / 2
        color: root.isOn ? MacWelcomeLooks.switchOn : MacWelcomeLooks.switchOff
        Behavior on color {
            enabled: root.motion.animated
            ColorAnimation { duration: root.motion.duration; easing: root.motion.easing }
        }
    }
    contentItem: Item {}

    SoftShadow {
        x: knob.x
        y: knob.y + 1
        width: knob.width
        height: knob.height
        radius: knob.radius
        blur: 1
        color: MacWelcomeLooks.knobShadow
    }
    Rectangle {
        id: knob
        objectName: "switchKnob"
        width: root.height - 2 * MacWelcomeLooks.switchInset
        height: width
        radius: width / 2
        y: MacWelcomeLooks.switchInset
        x: root.isOn ? root.width - width - MacWelcomeLooks.switchInset : MacWelcomeLooks.switchInset
        color: MacWelcomeLooks.knobColour
        Behavior on x {
            enabled: root.motion.animated
            NumberAnimation { duration: root.motion.duration; easing: root.motion.easing }
        }
    }
}
