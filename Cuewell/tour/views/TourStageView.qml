import QtQuick
import Cuewell

// The tour stage: paints the display list its model worked out for the
// current frame, one entry after another, and tells the model its size.
Item {
    id: root

    property TourStageModel stage: null

    implicitHeight: stage ? stage.bandHeight : 0

    Binding {
        target: root.stage
        when: root.stage !== null
        property: "size"
        value: Qt.size(root.width, root.height)
    }

    Repeater {
        model: root.stage ? root.stage.items : null
        // Qt 6.4's linter does not see the ids of the enclosing file inside an
        // inline delegate; they resolve at run time.
        // qmllint disable unqualified
        delegate: StagePiece {
            spring: root.stage.rowSpring
        }
        // qmllint enable unqualified
    }
}
