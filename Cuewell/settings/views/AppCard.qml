import QtQuick
import Cuewell

// The card of a group of settings or facts: its one content item padded on
// every side, on a rounded fill with a hairline; brighter when highlighted.
// It fills the width it is given; the content takes the inner width. The
// card's height follows the content's own implicit height, which a layout
// updates at once, so a card that opens or wraps its text is never laid out
// at a stale height.
Item {
    id: root

    property bool highlighted: false
    default property alias content: box.data
    readonly property appcardlook look: Look.cardLook(highlighted)
    readonly property Item body: box.children.length > 0 ? box.children[0] : null

    implicitWidth: (root.body ? root.body.implicitWidth : 0) + 2 * look.padding
    implicitHeight: (root.body ? root.body.implicitHeight : 0) + 2 * look.padding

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
        y: Math.max(root.look.padding, (root.height - box.height) / 2)
        width: root.width - 2 * root.look.padding
        height: root.body ? root.body.implicitHeight : 0
    }
}
