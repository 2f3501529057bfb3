import QtQuick
import HelvaneUI

// A small capsule naming a state, with an optional symbol before the text.
Item {
    id: root

    property string text
    property string symbol
    property color color: Environment.palette.secondary

    implicitWidth: row.implicitWidth + 2 * MarkSizes.pillPaddingH
    implicitHeight: row.implicitHeight + 2 * MarkSizes.pillPaddingV

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: MarkSizes.pillFill(root.color)
        border.width: MarkSizes.pillBorderWidth
        border.color: MarkSizes.pillBorder(root.color)
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: MarkSizes.pillSpacing
        Symbol {
            visible: root.symbol.length > 0
            anchors.verticalCenter: parent.verticalCenter
            name: root.symbol
            size: MarkSizes.pillSymbolSize
            leastLineWidth: MarkSizes.pillSymbolLineWidth
            color: root.color
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: root.text
            font.family: Fonts.family
            font.pixelSize: MarkSizes.pillTextSize
            font.weight: Font.Medium
            color: root.color
        }
    }
}
