import QtQuick
import QtQuick.Controls
import HelvaneUI

// Beside the notch on the home page: the button that opens the meeting
// prompter (its symbol alone beside a goal) and the goal chip.
Row {
    id: root

    property NotchShellModel model: NotchShellModel {}
    readonly property var look: model.expanded.prompterRow

    objectName: "prompterRow"
    spacing: 8

    FocusableButton {
        id: prompter
        ringRadius: height / 2
        objectName: "prompterButton"
        visible: root.look.prompter ?? false
        anchors.verticalCenter: parent.verticalCenter
        height: 22
        leftPadding: root.look.paddingH ?? 9
        rightPadding: root.look.paddingH ?? 9
        implicitWidth: implicitContentWidth + leftPadding + rightPadding
        hoverEnabled: !root.Environment.isStaticRender
        Accessible.role: Accessible.Button
        Accessible.name: root.look.help ?? ""
        ToolTip.visible: HoverMoves.pointed
        ToolTip.text: root.look.help ?? ""
        ToolTip.delay: ShellPageLooks.tooltipDelay
        onClicked: root.model.host.openPrompter()
        background: Rectangle {
            radius: height / 2
            color: ExpandedLooks.pillFill
        }
        contentItem: Row {
            spacing: 5
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: root.look.symbol ?? "captions.bubble"
                size: ExpandedLooks.fonts.prompterSymbol.pixelSize
                color: root.Environment.palette.secondary
            }
            Text {
                objectName: "prompterLabel"
                visible: text.length > 0
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: root.look.label ?? ""
                font: ExpandedLooks.fonts.prompter
                color: root.Environment.palette.secondary
            }
        }
    }
    GoalChip {
        anchors.verticalCenter: parent.verticalCenter
        visible: (root.look.goal ?? false) && root.model.goalChip.shown
        model: root.model
        opacity: visible ? 1 : 0
        Behavior on opacity {
            enabled: !root.Environment.isStaticRender
            NumberAnimation { duration: ShellLooks.fade.duration; easing: ShellLooks.fade.easing }
        }
    }
}
