import QtQuick
import HelvaneUI

// The connector under a worker's card: a track drawn from the top down to
// `drawn` of the frame's height, and, while the worker is active and motion
// is not reduced, a dot that travels down the whole line again and again
// (it stands at the top in a still picture).
Item {
    id: root

    property bool active: false
    property real drawn: 1
    // Where the dot is on its way down, from 0 to 1.
    property real phase
    readonly property bool showsDot: active && !Environment.reduceMotion

    Rectangle {
        objectName: "flowTrack"
        width: root.width
        height: root.height * root.drawn
        color: AgentsFlowLooks.trackFill
    }
    Rectangle {
        objectName: "flowDot"
        visible: root.showsDot
        x: (root.width - width) / 2
        y: root.phase * (root.height - height)
        width: AgentsFlowLooks.dotSize
        height: width
        radius: width / 2
        color: AgentsFlowLooks.workingBlue
    }

    NumberAnimation on phase {
        running: root.showsDot && !root.Environment.isStaticRender
        from: 0
        to: 1
        duration: AgentsFlowLooks.dotPeriod
        loops: Animation.Infinite
    }
}
