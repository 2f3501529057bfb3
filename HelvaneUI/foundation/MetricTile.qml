import QtQuick
import HelvaneUI

// A card with one large number and its label; it takes the width offered.
Item {
    id: root

    property string value
    property string label

    implicitWidth: column.implicitWidth + 26
    implicitHeight: column.implicitHeight + 26
    Accessible.role: Accessible.StaticText
    Accessible.name: value + " " + label

    Rectangle {
        anchors.fill: parent
        radius: 15
        color: root.Environment.palette.surface
    }
    Column {
        id: column
        x: 13
        y: 13
        width: root.width - 26
        spacing: 2
        Text {
            textFormat: Text.PlainText
            text: root.value
            font: Fonts.metric
            color: root.Environment.palette.primary
        }
        Text {
            textFormat: Text.PlainText
            text: root.label
            font.family: Fonts.family
            font.pixelSize: 10
            color: root.Environment.palette.secondary
        }
    }
}
