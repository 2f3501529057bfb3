import QtQuick
import HelvaneUI

// A page's visible text as one paragraph, in place of the live page in a
// still picture.
Item {
    id: root

    property string html

    implicitHeight: label.implicitHeight + 2 * HTMLBlockLooks.staticPadding

    Text {
        id: label
        objectName: "htmlStaticText"
        x: HTMLBlockLooks.staticPadding
        y: HTMLBlockLooks.staticPadding
        width: Math.max(0, root.width - 2 * HTMLBlockLooks.staticPadding)
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        text: HTMLBlockLooks.staticText(root.html)
        font: HTMLBlockLooks.staticFont
        color: root.Environment.palette.primary
    }
}
