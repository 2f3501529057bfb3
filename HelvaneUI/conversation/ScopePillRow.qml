import QtQuick
import HelvaneUI

// One row of the scope pill's list, in the pressable row style: the whole
// row takes the click.
StyledButton {
    id: root

    property string projectId
    property string name
    property string note
    property bool current: false

    buttonStyle: ButtonKinds.PressableRow
    leftPadding: ComposerLooks.rowPaddingH
    rightPadding: ComposerLooks.rowPaddingH
    topPadding: ComposerLooks.rowPaddingV
    bottomPadding: ComposerLooks.rowPaddingV
    Accessible.name: name

    contentItem: ScopeRowLabel {
        projectId: root.projectId
        name: root.name
        note: root.note
        current: root.current
    }
}
