import QtQuick
import HelvaneUI
import Cuewell

// The setup card's status, read whole: a long one takes the lines it
// needs.
Text {
    id: root

    property SetupCardModel model: SetupCardModel {}
    readonly property var header: model.header
    readonly property var sizes: SetupLook.sizes

    visible: root.header.status.length > 0
    textFormat: Text.PlainText
    text: root.header.status
    color: root.header.statusColour
    font.family: Fonts.family
    font.pixelSize: Math.round(root.sizes.statusSize)
    horizontalAlignment: Text.AlignRight
    wrapMode: Text.Wrap
}
