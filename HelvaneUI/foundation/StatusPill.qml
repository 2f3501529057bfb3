import QtQuick
import HelvaneUI

// A small capsule naming a state, with an optional symbol before the text.
Item {
    id: root

    property string text
    property string symbol
    property color color: Environment.palette.secondary

    implicitWidth: row.implicitWidth + 14
    implicitHeight: row.implicitHeight + 5

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Qt.rgba(root.color.r, root.color.g, root.color.b, 0.13)
        border.width: 0.5
        border.color: Qt.rgba(root.color.r, root.color.g, root.color.b, 0.18)
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 3
        Symbol {
            visible: root.symbol.length > 0
            anchors.verticalCenter: parent.verticalCenter
            name: root.symbol
            size: 8.5
            color: root.color
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: root.text
            font.family: Fonts.family
            font.pixelSize: 11
            font.weight: Font.Medium
            color: root.color
        }
    }
}
