import QtQuick
import QtQuick.Controls
import HelvaneUI

// The title of a section of a phone menu: a line that cannot be picked.
MenuItem {
    id: root

    property string title

    objectName: "phoneMenuSection"
    enabled: false
    padding: ComposerLooks.menuItemPadding
    contentItem: Text {
        textFormat: Text.PlainText
        text: root.title
        font: ComposerLooks.menuFont
        color: LitSurfaceLook.palette.muted
    }
    background: Item {}
}
