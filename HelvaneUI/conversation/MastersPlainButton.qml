import QtQuick
import HelvaneUI

// A plain button of the thread between the AIs: a text with an optional
// symbol before it, in the given face and colour, with no frame of its own.
FocusableButton {
    id: root

    property string symbol
    property color ink: Environment.palette.secondary

    hoverEnabled: !Environment.isStaticRender
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    Accessible.role: Accessible.Button
    Accessible.name: text

    // The label is centred in the button's room; its one child gives the
    // size.
    contentItem: Item {
        implicitWidth: children[0].implicitWidth
        implicitHeight: children[0].implicitHeight
        Row {
            anchors.centerIn: parent
            spacing: root.font.pixelSize / 3
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.symbol.length > 0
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
    }
}
