import QtQuick
import QtQuick.Controls
import HelvaneUI

// A capsule naming the goal an agent pursues, its steps and how long ago it
// last showed progress; orange once it has gone silent. Pressing it opens
// the Activity page.
FocusableButton {
    id: root

    property NotchShellModel model: NotchShellModel {}
    readonly property var look: model.goalChip
    readonly property color accent: look.silent ? ShellLooks.silent : ShellLooks.goalGreen

    ringRadius: height / 2
    objectName: "goalChip"
    visible: look.shown
    leftPadding: 9
    rightPadding: 9
    topPadding: 3
    bottomPadding: 3
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    Accessible.role: Accessible.Button
    Accessible.name: look.title ?? ""
    ToolTip.text: look.tooltip ?? ""
    ToolTip.visible: HoverMoves.pointed && ToolTip.text.length > 0
    hoverEnabled: true
    onClicked: root.model.openGoal()

    background: Rectangle {
        radius: height / 2
        color: ShellLooks.chipFill
    }
    contentItem: Row {
        spacing: 6
        Symbol {
            objectName: "goalFlag"
            anchors.verticalCenter: parent.verticalCenter
            name: "flag.fill"
            size: ShellLooks.fonts.chipFlag.pixelSize
            color: root.accent
        }
        Text {
            objectName: "goalTitle"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, ShellLooks.chipTitleWidth)
            textFormat: Text.PlainText
            text: root.look.title ?? ""
            elide: Text.ElideRight
            maximumLineCount: 1
            font: ShellLooks.fonts.chipTitle
            color: root.Environment.palette.primary
        }
        Text {
            objectName: "goalSteps"
            anchors.verticalCenter: parent.verticalCenter
            visible: text.length > 0
            textFormat: Text.PlainText
            text: root.look.steps ?? ""
            font: ShellLooks.fonts.chipSteps
            color: root.Environment.palette.secondary
        }
        Text {
            objectName: "goalElapsed"
            anchors.verticalCenter: parent.verticalCenter
            visible: text.length > 0
            textFormat: Text.PlainText
            text: root.look.elapsed ?? ""
            font: ShellLooks.fonts.chipElapsed
            color: root.look.silent ? ShellLooks.silent : root.Environment.palette.muted
        }
    }
}
