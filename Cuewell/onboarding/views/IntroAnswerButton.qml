import QtQuick
import HelvaneUI
import Cuewell

// One answer to the introduction's question: a symbol and a text 7 points
// beside it, in one of the application's button styles.
AppButton {
    id: root

    property string symbol

    Accessible.role: Accessible.Button
    Accessible.name: text

    contentItem: Row {
        spacing: 7

        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: root.symbol
            size: 12
            color: root.look.foreground
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: root.text
            font: root.font
            color: root.look.foreground
        }
    }
}
