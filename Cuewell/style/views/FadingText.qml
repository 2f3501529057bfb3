import QtQuick
import HelvaneUI
import Cuewell

// A text that fades into the next one when it changes: the old words fade
// out where they were while the new ones fade in over them. In a static
// render the new text is simply there.
Item {
    id: root

    property string text
    property real size: 13
    property int weight: Font.Normal
    property color color: Look.text
    property bool wraps: false
    property motion motion
    // The text drawn last, which fades out when another comes.
    property string drawn

    readonly property bool moves: root.motion.animated && !root.Environment.isStaticRender

    implicitWidth: current.implicitWidth
    implicitHeight: current.implicitHeight
    Accessible.ignored: true

    onTextChanged: {
        if (root.moves && root.drawn.length > 0 && root.drawn !== root.text) {
            leaving.text = root.drawn
            fade.restart()
        }
        root.drawn = root.text
    }
    Component.onCompleted: root.drawn = root.text

    AppText {
        id: leaving
        objectName: "leavingText"
        width: root.width
        opacity: 0
        visible: opacity > 0
        size: root.size
        font.weight: root.weight
        color: root.color
        wraps: root.wraps
    }
    AppText {
        id: current
        objectName: "currentText"
        width: root.width
        text: root.text
        size: root.size
        font.weight: root.weight
        color: root.color
        wraps: root.wraps
    }
    ParallelAnimation {
        id: fade
        NumberAnimation {
            target: leaving
            property: "opacity"
            from: 1
            to: 0
            duration: root.motion.duration
            easing: root.motion.easing
        }
        NumberAnimation {
            target: current
            property: "opacity"
            from: 0
            to: 1
            duration: root.motion.duration
            easing: root.motion.easing
        }
    }
}
