import QtQuick
import HelvaneUI

// One file of a result: an icon by its type, the name, the size and where
// it is stored, a note when it cannot be reached normally, and "Open" when
// it is available. The chip opens only through the host's `openFile`; a
// block given none draws it disabled.
Item {
    id: root

    // A file payload.
    property resultpayload payload
    // The host's opener, called with the artifact's id; null when the host
    // gives none.
    property var openFile: null
    readonly property var look: ResultBlockLooks.filePreview(payload, typeof openFile === "function",
                                                             Environment.palette)

    implicitHeight: Math.max(icon.height, texts.height, open.visible ? open.height : 0)

    Rectangle {
        id: icon
        anchors.verticalCenter: parent.verticalCenter
        width: root.look.iconWidth
        height: root.look.iconHeight
        radius: root.look.iconRadius
        antialiasing: true
        color: root.look.iconFill

        Symbol {
            objectName: "fileIcon"
            anchors.centerIn: parent
            name: root.look.symbol
            size: root.look.iconSize
            color: root.look.iconColor
        }
    }
    Column {
        id: texts
        anchors.verticalCenter: parent.verticalCenter
        x: icon.width + root.look.spacing
        width: Math.max(0, root.width - x - (open.visible ? open.width + root.look.spacing : 0))
        spacing: root.look.textSpacing

        PlainText {
            objectName: "fileName"
            width: parent.width
            wrapMode: Text.NoWrap
            maximumLineCount: 1
            text: root.look.name
            font: root.look.nameFont
            color: root.look.nameColor
        }
        PlainText {
            objectName: "fileSize"
            width: parent.width
            text: root.look.sizeLine
            font: root.look.metaFont
            color: root.look.sizeColor
        }
        PlainText {
            objectName: "fileNote"
            visible: root.look.hasNote
            width: parent.width
            text: root.look.note
            font: root.look.metaFont
            color: root.look.noteColor
        }
    }
    StyledButton {
        id: open
        objectName: "fileOpen"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: root.look.showsOpen
        enabled: root.look.opens
        buttonStyle: ButtonKinds.Chip
        text: root.look.openTitle
        onClicked: root.openFile.call(root, ResultBlockLooks.artifactId(root.payload))
    }
}
