import QtQuick
import HelvaneUI
import Cuewell

// A symbol that is replaced in place when its name changes: the old one
// shrinks and fades while the new one grows out of it and fades in; under
// reduced motion they only cross-fade, and in a static render the new one
// is simply there.
Item {
    id: root

    property string name
    property real size: 12
    property color color: Look.text
    property motion motion
    // The symbol drawn last, which leaves when another comes.
    property string drawn

    readonly property bool moves: root.motion.animated && !root.Environment.isStaticRender
    readonly property real smallest: StyleMotion.swapScale(root.Environment.reduceMotion)

    implicitWidth: root.size
    implicitHeight: root.size

    onNameChanged: {
        if (root.moves && root.drawn.length > 0 && root.drawn !== root.name) {
            leaving.name = root.drawn
            swap.restart()
        }
        root.drawn = root.name
    }
    Component.onCompleted: root.drawn = root.name

    Symbol {
        id: leaving
        objectName: "leavingSymbol"
        anchors.centerIn: parent
        name: root.name
        size: root.size
        color: root.color
        opacity: 0
        visible: opacity > 0
    }
    Symbol {
        id: current
        objectName: "currentSymbol"
        anchors.centerIn: parent
        name: root.name
        size: root.size
        color: root.color
    }
    ParallelAnimation {
        id: swap
        NumberAnimation {
            target: leaving
            property: "opacity"
            from: 1
            to: 0
            duration: root.motion.duration
            easing: root.motion.easing
        }
        NumberAnimation {
            target: leaving
            property: "scale"
            from: 1
            to: root.smallest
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
        NumberAnimation {
            target: current
            property: "scale"
            from: root.smallest
            to: 1
            duration: root.motion.duration
            easing: root.motion.easing
        }
    }
}
