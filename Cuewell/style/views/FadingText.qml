import QtQuick
import HelvaneUI
import Cuewell

// A text that fades into the next one when it changes: the old words fade
// out where they were, in the colour they had, while the new ones fade in
// over them. In a static render the new text is simply there.
Item {
    id: root

    property string text
    property real size: 13
    property int weight: Font.Normal
    property color color: Look.text
    property bool wraps: false
    property int elide: Text.ElideNone
    property motion motion
    // The text drawn last and its colour, which fade out when another text
    // comes. They are taken once a change has settled, as a text and its
    // colour change together in whichever order their bindings run.
    property string drawn
    property color drawnColor

    readonly property bool moves: root.motion.animated && !root.Environment.isStaticRender

    implicitWidth: current.implicitWidth
    implicitHeight: current.implicitHeight
    Accessible.ignored: true

    function settle() {
        root.drawn = root.text
        root.drawnColor = root.color
    }

    onTextChanged: {
        if (root.moves && root.drawn.length > 0 && root.drawn !== root.text) {
            leaving.text = root.drawn
            leaving.color = root.drawnColor
            fade.restart()
        }
        settling.restart()
    }
    onColorChanged: settling.restart()
    Component.onCompleted: root.settle()

    // Once the changes of this turn of the event loop are all in.
    Timer {
        id: settling
        interval: 0
        onTriggered: root.settle()
    }

    AppText {
        id: leaving
        objectName: "leavingText"
        width: root.width
        opacity: 0
        visible: opacity > 0
        size: root.size
        font.weight: root.weight
        wraps: root.wraps
        elide: root.elide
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
        elide: root.elide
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
