import QtQuick
import HelvaneUI

// The ring the month grid and the week strip draw round the disc of the
// day the keyboard is on, while they have the keyboard; only Tab gives it,
// a click on a day does not. The day's cell places it (`area`, the disc in
// the coordinates of the ring's parent, which is the item Tab stops on).
FocusRing {
    id: root

    property rect area

    anchors.fill: undefined
    anchors.margins: 0
    x: area.x - ControlLooks.ringGap - ControlLooks.ringWidth
    y: area.y - ControlLooks.ringGap - ControlLooks.ringWidth
    width: area.width + 2 * (ControlLooks.ringGap + ControlLooks.ringWidth)
    height: area.height + 2 * (ControlLooks.ringGap + ControlLooks.ringWidth)
    cornerRadius: area.width / 2
}
