import QtQuick
import QtQuick.Controls
import HelvaneUI

// The shell's icon-only button: a symbol on the glass icon face, its label
// the tooltip and the accessible name, both as given.
StyledButton {
    id: root

    property string label

    objectName: "shellIconButton"
    buttonStyle: ButtonKinds.GlassIcon
    Accessible.name: label
    ToolTip.delay: ShellPageLooks.tooltipDelay
    ToolTip.visible: HoverMoves.pointed && label.length > 0
    ToolTip.text: label
}
