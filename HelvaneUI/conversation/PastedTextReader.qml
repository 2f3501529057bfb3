import QtQuick
import QtQuick.Controls
import HelvaneUI

// A pasted text read whole: plain, in the mono face, selectable and never
// editable, scrolling when it is longer than the popover.
ScrollView {
    id: root

    property string text

    clip: true

    TextArea {
        objectName: "pastedText"
        readOnly: true
        selectByMouse: true
        persistentSelection: true
        textFormat: TextEdit.PlainText
        wrapMode: TextEdit.Wrap
        padding: AttachmentLooks.readerPadding
        text: root.text
        font: AttachmentLooks.readerFont
        color: LitSurfaceLook.palette.primary
        selectionColor: root.Environment.palette.connector
        background: null
    }
}
