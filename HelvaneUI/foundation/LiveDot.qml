import QtQuick
import HelvaneUI

// A status dot whose ring pulses while something is live. A shared motion
// clock in the environment sets every dot's phase at once; an owner that
// steps its own clock gives the pulse itself (`pulseGiven`).
Item {
    id: root

    property color color: Environment.palette.success
    property real size: MarkSizes.dotSize
    property bool active: true
    property bool pulseGiven: false

    readonly property bool animates: LiveMarks.dotAnimates(active, Environment.reduceMotion, Environment.isStaticRender)
    property real pulse
    readonly property real phase: LiveMarks.dotPhase(Environment.hasMotionClock, Environment.motionClock, animates, pulse)

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    NumberAnimation on pulse {
        running: root.animates && !root.Environment.hasMotionClock && !root.pulseGiven
        from: 0
        to: 1
        duration: LiveMarks.pulsePeriodMs
        easing.type: Easing.OutCubic
        loops: Animation.Infinite
        onRunningChanged: if (!running) root.pulse = 0
    }

    Rectangle {
        visible: root.active
        anchors.centerIn: parent
        width: root.size
        height: root.size
        radius: width / 2
        color: "transparent"
        border.width: 1
        border.color: root.color
        opacity: LiveMarks.ringOpacity(root.phase)
        scale: LiveMarks.ringScale(root.phase)
    }

    Rectangle {
        anchors.centerIn: parent
        width: root.size
        height: root.size
        radius: width / 2
        color: root.color

        Rectangle {
            width: root.size * MarkSizes.dotHighlightShare
            height: width
            radius: width / 2
            color: LiveMarks.dotHighlight
            x: (parent.width - width) / 2 - MarkSizes.dotHighlightShift * root.size
            y: (parent.height - height) / 2 - MarkSizes.dotHighlightShift * root.size
        }
    }
}
