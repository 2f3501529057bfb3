import QtQuick
import QtQuick.Controls
import HelvaneUI

// One attachment chip: the picture (an image's thumbnail, else the
// document symbol), the title on one line and the remove button; a pasted
// text opens for reading on a click, in a popover under the chip.
FocusableButton {
    id: root

    required property string id
    required property string title
    required property bool isImage
    required property string path
    required property string symbol
    property AttachmentChipsModel chips: AttachmentChipsModel {}

    ringRadius: AttachmentLooks.chipRadius
    objectName: "attachmentChip"
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    hoverEnabled: !Environment.isStaticRender
    leftPadding: AttachmentLooks.chipLeading
    rightPadding: AttachmentLooks.chipTrailing
    topPadding: AttachmentLooks.chipVertical
    bottomPadding: AttachmentLooks.chipVertical
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    Accessible.name: title
    onClicked: chips.open(id)

    readonly property bool reading: chips.reading === id && !Environment.isStaticRender
    onReadingChanged: {
        if (reading) {
            reader.open()
        } else {
            reader.close()
        }
    }

    background: Rectangle {
        radius: AttachmentLooks.chipRadius
        color: AttachmentLooks.chipFill
    }

    contentItem: AttachmentChipLabel {
        title: root.title
        isImage: root.isImage
        path: root.path
        symbol: root.symbol
        onRemoved: root.chips.remove(root.id)
    }

    Popup {
        id: reader
        objectName: "attachmentReader"
        y: root.height + AttachmentLooks.rowSpacing
        width: AttachmentLooks.readerWidth
        height: AttachmentLooks.readerHeight
        padding: 0
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
        onClosed: root.chips.close()

        background: Rectangle {
            radius: AttachmentLooks.menuRadius
            color: AttachmentLooks.menuFace
            border.color: AttachmentLooks.menuStroke
        }
        contentItem: PastedTextReader {
            text: root.chips.readingText
        }
    }
}
