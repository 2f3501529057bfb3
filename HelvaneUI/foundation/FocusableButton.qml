import QtQuick
import QtQuick.Templates as T
import HelvaneUI

// A button that draws its own face and label, with the ring round it while
// the keyboard is on it (`ringRadius` its corners), never after a click.
// Every button of the library starts from it or from `StyledButton`, so Tab
// never lands on a button that shows nothing. A button the keyboard passes
// over (one of a group the arrow keys work, one that repeats what a
// neighbour does) says so with `focusPolicy: Qt.NoFocus`.
T.AbstractButton {
    id: root

    property real ringRadius: 4

    // Above its neighbours while the ring shows, so one close beside it
    // does not cover the ring.
    z: visualFocus ? 1 : 0

    FocusRing {
        visible: root.visualFocus
        cornerRadius: root.ringRadius
    }
}
