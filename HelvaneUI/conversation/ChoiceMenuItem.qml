import QtQuick
import QtQuick.Controls
import HelvaneUI

// One plain title of a composer chip's menu, lit while the pointer is on it.
MenuItem {
    id: root

    property string title

    objectName: "choiceMenuItem"
    padding: ComposerLooks.menuItemPadding
    contentItem: Text {
        textFormat: Text.PlainText
        text: root.title
        font: ComposerLooks.menuFont
        color: ComposerLooks.iconLight
        elide: Text.ElideRight
    }
    background: Rectangle {
        color: root.highlighted ? ComposerLooks.menuHighlight : "transparent"
    }
}
