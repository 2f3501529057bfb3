import QtQuick
import HelvaneUI

// A soft shadow under a rounded shape, built from a few widening layers
// (the desktop toolkit has no blur here): `blur` is how far it spreads.
Item {
    id: root

    property color color: "transparent"
    property real blur: 0
    property real offsetY: 0
    property real radius: 0

    readonly property int layers: 4

    Repeater {
        model: root.blur > 0 && root.color.a > 0 ? root.layers : 0
        Rectangle {
            required property int index
            readonly property real spread: root.blur * (index + 1) / root.layers
            x: -spread / 2
            y: root.offsetY - spread / 2
            width: root.width + spread
            height: root.height + spread
            radius: root.radius + spread / 2
            color: Qt.rgba(root.color.r, root.color.g, root.color.b, root.color.a / root.layers)
        }
    }
}
