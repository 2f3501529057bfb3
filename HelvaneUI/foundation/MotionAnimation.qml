import QtQuick
import HelvaneUI

// The animation of a motion context (`MotionContexts.Tab`, ...): its spring,
// or the short ease-in-out when the user asked for less motion. For
// Behaviors: `Behavior on x { MotionAnimation { context: MotionContexts.Tab } }`.
NumberAnimation {
    // None until a context is named: no animation.
    property int context: -1
    readonly property motion motion: MotionContexts.animation(context, reduceMotion)
    // Pass the item's `Environment.reduceMotion` to follow its window.
    property bool reduceMotion: Environment.reduceMotion

    duration: motion.duration
    easing: motion.easing
}
