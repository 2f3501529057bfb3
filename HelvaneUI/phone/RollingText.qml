import QtQuick
import HelvaneUI

// A line of text that, while `rolls` is set, brings a new value in from
// below as the old one leaves upward; otherwise (and under reduced motion
// or in a static render) the new value simply replaces the old.
Item {
    id: root

    property string text
    property bool rolls: false
    property font font
    property color color

    property string shown: text
    property string leaving
    property real progress: 1

    readonly property bool animates: rolls && !Environment.reduceMotion && !Environment.isStaticRender

    implicitWidth: Math.max(current.implicitWidth, root.progress < 1 ? previous.implicitWidth : 0)
    implicitHeight: current.implicitHeight
    clip: progress < 1

    onTextChanged: {
        if (animates && text !== shown) {
            leaving = shown
            shown = text
            roll.restart()
        } else {
            roll.stop()
            shown = text
            progress = 1
        }
    }

    Text {
        id: previous
        objectName: "rollingLeaving"
        visible: root.progress < 1
        y: -root.progress * root.height
        opacity: 1 - root.progress
        textFormat: Text.PlainText
        text: root.leaving
        font: root.font
        color: root.color
    }
    Text {
        id: current
        objectName: "rollingShown"
        y: (1 - root.progress) * root.height
        opacity: root.progress
        textFormat: Text.PlainText
        text: root.shown
        font: root.font
        color: root.color
    }

    NumberAnimation {
        id: roll
        target: root
        property: "progress"
        from: 0
        to: 1
        readonly property motion motion: MotionContexts.animation(MotionContexts.ListUpdate, root.Environment.reduceMotion)
        duration: motion.duration
        easing: motion.easing
    }
}
