import QtQuick
import HelvaneUI

// The animation of a motion context ("notchMorph", "hover", "tab", "alert",
// "resultArrival", "approval", "handoff", "listUpdate"): its spring, or the
// short ease-in-out when the user asked for less motion. For Behaviors:
// `Behavior on x { MotionAnimation { context: "tab" } }`.
NumberAnimation {
    property string context
    readonly property motion motion: MotionContexts.animation(context, reduceMotion)
    // Pass the item's `Environment.reduceMotion` to follow its window.
    property bool reduceMotion: Environment.reduceMotion

    duration: motion.duration
    easing: motion.easing
}
