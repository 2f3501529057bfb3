import QtQuick
import HelvaneUI

// Outside text shown as it stands, selectable and copyable, wrapping at the
// item's width and cut after `lineLimit` lines (no limit at 0).
TextEdit {
    id: root

    property int lineLimit: 0
    readonly property real lineHeight: lineCount > 0 ? contentHeight / lineCount : contentHeight

    readOnly: true
    selectByMouse: true
    persistentSelection: false
    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap
    color: Environment.palette.primary
    selectionColor: Environment.palette.connector
    font: Fonts.body
    clip: lineLimit > 0
    height: lineLimit > 0 && lineCount > lineLimit ? lineLimit * lineHeight : contentHeight

    HoverHandler {
        cursorShape: Qt.IBeamCursor
    }
}
