import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import HelvaneUI

// "Invite teammate": a panel to pick the role of a single-use invite,
// create it and copy its link or code, with the last failure under it.
ColumnLayout {
    id: root

    property ProjectInviteControlModel model: ProjectInviteControlModel {}
    readonly property var look: model.look

    spacing: ProjectPageLooks.blockSpacing

    StyledButton {
        objectName: "inviteToggle"
        buttonStyle: ButtonKinds.Chip
        text: root.look.toggleLabel ?? ""
        onClicked: root.model.toggle()
    }
    RowLayout {
        objectName: "inviteRoles"
        visible: root.look.expanded ?? false
        Layout.fillWidth: true

        NotchSegmentedControl {
            id: roles
            objectName: "inviteRole"
            Layout.maximumWidth: ProjectPageLooks.rolePickerWidth
            Layout.preferredWidth: ProjectPageLooks.rolePickerWidth
            enabled: !(root.look.pending ?? false)
            title: root.look.roleLabel ?? ""
            first: (root.look.roles ?? [])[0]?.label ?? ""
            second: (root.look.roles ?? [])[1]?.label ?? ""
            selection: (root.look.roleIndex ?? 0) === 1
            onSelectionChanged: root.model.chooseRole((root.look.roles ?? [])[selection ? 1 : 0]?.value ?? "")
        }
        StyledButton {
            objectName: "createInvite"
            buttonStyle: ButtonKinds.Chip
            enabled: !(root.look.pending ?? false)
            text: root.look.createLabel ?? ""
            onClicked: root.model.createInvite()
        }
        StyledButton {
            objectName: "copyInviteLink"
            visible: root.look.hasInvite ?? false
            buttonStyle: ButtonKinds.ProminentChip
            text: root.look.copyLabel ?? ""
            onClicked: root.model.copyLink()
        }
        Item { Layout.fillWidth: true }
    }
    RowLayout {
        objectName: "inviteRow"
        visible: (root.look.expanded ?? false) && (root.look.hasInvite ?? false)
        Layout.fillWidth: true

        Text {
            objectName: "inviteExpiry"
            textFormat: Text.PlainText
            text: root.look.expiry ?? ""
            font: ProjectPageLooks.smallNoteFont
            color: root.Environment.palette.secondary
        }
        Item { Layout.fillWidth: true }
        StyledButton {
            objectName: "copyInviteCode"
            buttonStyle: ButtonKinds.Chip
            text: root.look.copyCodeLabel ?? ""
            ToolTip.delay: ProjectPageLooks.tooltipDelay
            ToolTip.visible: HoverMoves.pointed
            ToolTip.text: root.look.copyCodeHelp ?? ""
            onClicked: root.model.copyCode()
        }
    }
    Text {
        objectName: "inviteError"
        visible: (root.look.expanded ?? false) && (root.look.hasError ?? false)
        Layout.fillWidth: true
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        text: root.look.error ?? ""
        font: ProjectPageLooks.smallNoteFont
        color: root.Environment.palette.error
    }
}
