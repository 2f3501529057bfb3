import QtQuick
import HelvaneUI

// The cards of a cards block in as many columns of at least 150 points as
// fit, 8 apart, rows 8 apart, in list order.
Flow {
    id: root

    property canvasblock block
    property canvasshelldata shellData
    property canvascontext context
    readonly property real cardWidth: CanvasInlineLooks.cardWidth(width)

    spacing: CanvasInlineLooks.cardSpacing

    Repeater {
        model: CanvasInlineLooks.cards(root.block)

        // Qt 6.4's linter does not see the ids of the enclosing file inside an
        // inline delegate; they resolve at run time.
        // qmllint disable unqualified
        CanvasCard {
            required property var modelData
            width: root.cardWidth
            card: modelData
            context: root.context
        }
    }
}
