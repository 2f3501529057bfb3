import QtQuick
import HelvaneUI

// A files block: the strip of the named files that exist inside the
// allowed folders, or a line saying none does. Nothing shows until the
// check has answered.
Item {
    id: root

    property canvasblock block
    property canvasshelldata shellData
    property canvascontext context

    implicitHeight: !check.checked ? 0 : check.kept.length > 0 ? strip.implicitHeight : empty.implicitHeight

    CanvasFileCheck {
        id: check
        block: root.block
        context: root.context
    }

    FileStrip {
        id: strip
        visible: check.checked && check.kept.length > 0
        width: root.width
        paths: check.kept
        onOpen: path => check.open(path)
    }
    Text {
        id: empty
        objectName: "noFiles"
        visible: check.checked && check.kept.length === 0
        width: root.width
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        text: check.emptyText
        font: CanvasInlineLooks.markFont
        color: root.Environment.palette.muted
    }
}
