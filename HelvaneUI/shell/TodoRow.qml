import QtQuick
import QtQuick.Layouts
import HelvaneUI

// One quick to-do as a pressable row that ticks it done or open again: its
// mark (the springing tick while it is celebrated), its text (struck
// through once done, with the drawn strike while celebrated), the due
// label, the mark of a to-do the user's AI added and its project.
StyledButton {
    id: root

    // A row of `TodoPage.openRows` or `completedRows`.
    property var row: ({})
    property TodoPage page: null

    objectName: "todoRow"
    buttonStyle: ButtonKinds.PressableRow
    Layout.fillWidth: true
    Accessible.name: row.text ?? ""
    Accessible.description: row.accessibleHint ?? ""
    onClicked: root.page.toggle(root.row.id)

    contentItem: TodoRowFace {
        row: root.row
        page: root.page
    }
}
