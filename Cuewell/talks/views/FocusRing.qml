import QtQuick
import Cuewell

// The ring round a control of the flow editor while it has the keyboard,
// just outside the control's own shape (`cornerRadius` its corners).
Rectangle {
    id: root

    property real cornerRadius: 4
    readonly property var ring: FlowLook.focusRing

    objectName: "focusRing"
    z: 1
    anchors.fill: parent
    anchors.margins: -(root.ring.gap + root.ring.width)
    radius: root.cornerRadius + root.ring.gap + root.ring.width
    color: "transparent"
    border.width: root.ring.width
    border.color: root.ring.colour
}
