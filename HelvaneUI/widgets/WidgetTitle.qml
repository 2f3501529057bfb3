import QtQuick
import HelvaneUI

// The heading of a built-in widget: its symbol and its text in capitals,
// small and muted.
Row {
    id: root

    // The inks of the ground it is drawn on: the window's, or the dark
    // palette's on a board's tile, which is dark in either scheme.
    property palettecolors ink: Environment.palette

    property string text
    property string symbol: "sparkles"

    spacing: 4

    Symbol {
        anchors.verticalCenter: parent.verticalCenter
        name: root.symbol
        size: WidgetTitles.font.pixelSize
        color: root.ink.muted
    }
    Text {
        objectName: "widgetTitleText"
        anchors.verticalCenter: parent.verticalCenter
        text: WidgetTitles.shown(root.text)
        textFormat: Text.PlainText
        font: WidgetTitles.font
        color: root.ink.muted
    }
}
