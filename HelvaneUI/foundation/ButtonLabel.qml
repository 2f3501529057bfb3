import QtQuick
import HelvaneUI

// The label of a styled button: an optional symbol and a single line of
// text, centred, the text cut with an ellipsis when it runs long.
Item {
    id: root

    property string symbol
    property real symbolSize
    property string text
    property font font
    property color color

    // The whole label's natural width; the text alone gives way when the
    // button is narrower, so nothing runs past the button's edges.
    implicitWidth: (glyph.visible ? glyph.width + label.spacing : 0) + (caption.visible ? caption.implicitWidth : 0)
    implicitHeight: label.implicitHeight

    Row {
        id: label
        anchors.centerIn: parent
        spacing: 5
        Symbol {
            id: glyph
            visible: root.symbol.length > 0
            anchors.verticalCenter: parent.verticalCenter
            name: root.symbol
            size: root.symbolSize
            color: root.color
        }
        Text {
            id: caption
            objectName: "buttonCaption"
            visible: root.text.length > 0
            width: Math.max(0, Math.min(implicitWidth, root.width - (glyph.visible ? glyph.width + label.spacing : 0)))
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: root.text
            font: root.font
            color: root.color
            maximumLineCount: 1
            elide: Text.ElideRight
        }
    }
}
