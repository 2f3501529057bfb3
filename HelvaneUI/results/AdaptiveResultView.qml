import QtQuick
import HelvaneUI

// One result on one surface: the blocks the surface shows, one under the
// other across the whole width, each drawn by its kind; or, when the
// validator rejected the presentation, the result's plain text under a note
// saying why. The host fills `presentation`.
Item {
    id: root

    property ResultPresentationModel presentation: ResultPresentationModel {}
    readonly property var look: ResultBlockLooks.presentation(presentation.surface, Environment.palette)

    implicitHeight: column.implicitHeight

    Column {
        id: column
        objectName: "presentationBlocks"
        width: root.width
        spacing: root.look.spacing

        UnsupportedBlock {
            objectName: "rejectedPresentation"
            visible: root.presentation.rejected
            width: column.width
            kind: root.look.rejectedKind
            text: root.presentation.fallbackText
            reason: root.look.rejectedReason
        }
        // Qt 6.4's linter does not see the ids of the enclosing file inside an
        // inline delegate; they resolve at run time.
        // qmllint disable unqualified
        Repeater {
            model: root.presentation.blocks

            Item {
                id: slot
                required property presentedblock block
                width: column.width
                height: view.height

                BlockView {
                    id: view
                    objectName: "block:" + slot.block.id
                    width: slot.width
                    block: slot.block
                    look: root.look
                }
            }
        }
    }
}
