import QtQuick
import HelvaneUI

// Stands in for the cached picture of an image file until that view is
// built: it takes the real view's arguments and shows the document symbol
// on the placeholder's faint face.
Rectangle {
    id: root

    property string path
    property real side: AttachmentLooks.thumbSide

    implicitWidth: side
    implicitHeight: side
    color: AttachmentLooks.thumbFill

    Symbol {
        anchors.centerIn: parent
        name: "doc"
        size: AttachmentLooks.docSymbolSize
        color: root.Environment.palette.secondary
    }
}
