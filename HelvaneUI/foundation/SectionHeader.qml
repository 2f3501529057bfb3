import QtQuick
import HelvaneUI

// A section's title with an optional trailing text at the far side.
Item {
    id: root

    property string title
    property string trailing

    implicitWidth: titleText.implicitWidth + (trailingText.visible ? 8 + trailingText.implicitWidth : 0)
    implicitHeight: 22 + Math.max(titleText.implicitHeight, trailingText.implicitHeight) + 6
    Accessible.role: Accessible.Heading
    Accessible.name: title

    Text {
        id: titleText
        y: 22 + (Math.max(titleText.implicitHeight, trailingText.implicitHeight) - implicitHeight) / 2
        textFormat: Text.PlainText
        text: root.title
        font: Fonts.section
        color: root.Environment.palette.primary
    }
    Text {
        id: trailingText
        anchors.right: parent.right
        y: 22 + (Math.max(titleText.implicitHeight, trailingText.implicitHeight) - implicitHeight) / 2
        visible: root.trailing.length > 0
        textFormat: Text.PlainText
        text: root.trailing
        font: Fonts.meta
        color: root.Environment.palette.secondary
    }
}
