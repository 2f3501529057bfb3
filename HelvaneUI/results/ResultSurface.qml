import QtQuick
import QtQuick.Layouts
import HelvaneUI

// The card the typed result views draw in: their content inset on every
// edge over a rounded fill of the palette's surface, as wide as it is
// offered and as high as the content. No border, shadow or clip.
Item {
    id: root

    default property alias content: holder.data
    readonly property var look: ResultBlockLooks.surface(Environment.palette)
    // The width the content is given inside the insets.
    readonly property real contentWidth: holder.width

    Layout.fillWidth: true
    implicitWidth: holder.childrenRect.width + 2 * look.inset
    implicitHeight: holder.childrenRect.height + 2 * look.inset

    Rectangle {
        anchors.fill: parent
        radius: root.look.radius
        antialiasing: true
        color: root.look.fill
    }
    Item {
        id: holder
        x: root.look.inset
        y: root.look.inset
        width: Math.max(0, root.width - 2 * root.look.inset)
        height: childrenRect.height
    }
}
