import QtQuick
import HelvaneUI

// The ring round a control while it has the keyboard, just outside the
// control's own shape (`cornerRadius` its corners). A control shows it for
// keyboard focus alone: `visible: control.visualFocus`, which a click does
// not give.
Rectangle {
    id: root

    property real cornerRadius: 4

    objectName: "focusRing"
    z: 1
    anchors.fill: parent
    anchors.margins: -(ControlLooks.ringGap + ControlLooks.ringWidth)
    radius: root.cornerRadius + ControlLooks.ringGap + ControlLooks.ringWidth
    color: "transparent"
    border.width: ControlLooks.ringWidth
    border.color: root.Environment.palette.primary
    opacity: ControlLooks.ringOpacity
}
