import QtQuick
import HelvaneUI

// A slash menu row's label: the command with its "/" in the mono face,
// then what it does on one line.
Row {
    id: root

    property string title
    property string about

    spacing: AttachmentLooks.commandSpacing

    Text {
        id: command
        objectName: "slashName"
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        text: root.title
        font: AttachmentLooks.commandFont
        color: LitSurfaceLook.palette.primary
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, root.width - command.width - root.spacing)
        textFormat: Text.PlainText
        text: root.about
        font: AttachmentLooks.aboutFont
        color: LitSurfaceLook.palette.secondary
        elide: Text.ElideRight
        maximumLineCount: 1
    }
}
