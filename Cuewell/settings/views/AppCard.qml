import QtQuick
import Cuewell

// The card of a group of settings or facts: its content padded on every
// side, on a rounded fill with a hairline; brighter when highlighted. It
// fills the width it is given; the content takes the inner width.
Item {
    id: root

    property bool highlighted: false
    default property alias content: box.data
    readonly property appcardlook look: Look.cardLook(highlighted)

    implicitWidth: box.childrenRect.width + 2 * look.padding
    implicitHeight: box.childrenRect.height + 2 * look.padding

    Rectangle {
        objectName: "surface"
        anchors.fill: parent
        radius: root.look.radius
        color: root.look.fill
        border.width: root.look.strokeWidth
        border.color: root.look.stroke
    }
    Item {
        id: box
        x: root.look.padding
        y: (root.height - box.childrenRect.height) / 2
        width: root.width - 2 * root.look.padding
        height: box.childrenRect.height
    }
}
