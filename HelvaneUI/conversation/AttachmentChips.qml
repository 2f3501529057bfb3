pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import HelvaneUI

// The draft's attachments, one chip each in a row that scrolls sideways: a
// picture, the title and a remove button that takes out every attachment
// with the chip's id. A click on a pasted text's chip opens a popover with
// the whole text, selectable; a file's chip opens nothing.
ListView {
    id: root

    property AttachmentChipsModel attachments: AttachmentChipsModel {}

    objectName: "attachmentChips"
    orientation: ListView.Horizontal
    spacing: AttachmentLooks.rowSpacing
    interactive: !Environment.isStaticRender
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    implicitHeight: AttachmentLooks.thumbSide + 2 * AttachmentLooks.chipVertical
    model: root.attachments.chips

    delegate: AttachmentChip {
        chips: root.attachments
    }
}
