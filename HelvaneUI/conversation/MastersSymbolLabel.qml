import QtQuick
import HelvaneUI

// A symbol and a text on one line, in one face and colour.
Row {
    id: root

    property string symbol
    property string text
    property font font: MastersThreadLooks.costFont
    property color ink: MastersThreadLooks.costInk

    spacing: font.pixelSize / 3
    Symbol {
        anchors.verticalCenter: parent.verticalCenter
        name: root.symbol
        size: root.font.pixelSize
        color: root.ink
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        text: root.text
        font: root.font
        color: root.ink
    }
}
