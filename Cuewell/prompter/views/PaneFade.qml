import QtQuick
import HelvaneUI
import Cuewell

// One pane of the card's text area: it fades in and out as it is chosen,
// with the animation of the press that chose it; a pane on its way out
// takes no more presses.
Item {
    id: root

    property bool shown: false

    enabled: shown
    opacity: shown ? 1 : 0
    visible: opacity > 0
    Behavior on opacity {
        enabled: SetupLook.paneMotion.animated && !root.Environment.reduceMotion && !root.Environment.isStaticRender
        NumberAnimation { duration: SetupLook.paneMotion.duration; easing: SetupLook.paneMotion.easing }
    }
}
