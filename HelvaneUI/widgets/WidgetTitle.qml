import QtQuick
import HelvaneUI

// The heading of a built-in widget: its symbol and its text in capitals,
// small and muted.
Row {
    id: root

    property string text
    property string symbol: "sparkles"

    spacing: 4

    Symbol {
        anchors.verticalCenter: parent.verticalCenter
        name: root.symbol
        size: WidgetTitles.font.pixelSize
        color: root.Environment.palette.muted
    }
    Text {
        objectName: "widgetTitleText"
        anchors.verticalCenter: parent.verticalCenter
        text: WidgetTitles.shown(root.text)
        textFormat: Text.PlainText
        font: WidgetTitles.font
        color: root.Environment.palette.muted
    }
}
