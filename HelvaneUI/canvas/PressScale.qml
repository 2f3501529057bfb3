import QtQuick
import HelvaneUI

// The press style of a canvas's buttons: held down, the button shrinks to
// 95 % around its centre and springs back when released. It changes
// nothing else; the button brings its own label and background.
FocusableButton {
    id: root

    hoverEnabled: !Environment.isStaticRender
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    scale: pressed ? RichBlockLooks.pressedScale : 1

    Behavior on scale {
        enabled: !root.Environment.isStaticRender
        NumberAnimation {
            duration: RichBlockLooks.pressSpring.duration
            easing: RichBlockLooks.pressSpring.easing
        }
    }
}
