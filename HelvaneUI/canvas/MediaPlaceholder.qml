import QtQuick
import HelvaneUI

// The face of a media tile that shows no picture: a faint fill with the
// photo symbol and a label in the palette's muted colour.
Rectangle {
    id: root

    property string label

    color: MediaBlockLooks.faintFill

    Row {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 2 * MediaBlockLooks.placeholderPadding)
        spacing: MediaBlockLooks.placeholderSpacing
        Symbol {
            id: mark
            anchors.verticalCenter: parent.verticalCenter
            name: MediaBlockLooks.placeholderSymbol
            size: MediaBlockLooks.placeholderFont.pixelSize
            color: root.Environment.palette.muted
        }
        Text {
            objectName: "mediaPlaceholderLabel"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, parent.width - mark.width - parent.spacing)
            textFormat: Text.PlainText
            text: root.label
            font: MediaBlockLooks.placeholderFont
            color: root.Environment.palette.muted
            elide: Text.ElideMiddle
            maximumLineCount: 1
        }
    }
}
