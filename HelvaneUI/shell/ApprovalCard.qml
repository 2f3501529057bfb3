import QtQuick
import QtQuick.Controls
import HelvaneUI

// One approval an agent waits for: the needs-you card with the request as
// its title, the count waiting behind it, and Allow (or Pay), Always allow
// when offered, and Deny, each answered through the shell's host. The card
// changes nothing itself: it stays until the host takes the request away.
// Ctrl+Return answers as the main button does, except for a payment or
// while a text field holds the keyboard. It reports its height for the
// host's canvas height.
Item {
    id: root

    property ExpandedShellModel model: null
    property HeightKeys heightKeys: null
    readonly property var look: model ? model.requests.approval : ({})
    readonly property bool shown: look.id !== undefined

    objectName: "approvalCard"
    visible: shown
    implicitWidth: surface.implicitWidth
    implicitHeight: shown ? surface.implicitHeight : 0
    Accessible.role: Accessible.Grouping
    Accessible.name: look.accessibleLabel ?? ""

    Shortcut {
        sequence: "Ctrl+Return"
        enabled: root.shown && !Environment.isStaticRender
        onActivated: root.model.answerByKeystroke(root.Window.activeFocusItem)
    }

    HeightReport {
        width: root.width
        height: surface.height + ExpandedLooks.approvalAllowance
        key: root.shown && root.heightKeys ? root.heightKeys.canvas : null
    }

    NeedsYouSurface {
        id: surface
        width: root.width
        symbol: root.look.symbol ?? "hand.raised"
        title: root.look.title ?? ""
        subtitle: root.look.subtitle ?? ""
        accent: ExpandedLooks.amber
        // The accepting buttons at the leading end, Deny alone at the
        // trailing end of the card's text column.
        actions: Item {
            objectName: "approvalActions"
            width: parent && parent.parent ? parent.parent.width : 0
            height: Math.max(accepting.height, deny.height)

            Row {
                id: accepting
                spacing: 10

                StyledButton {
                    objectName: "approvalMain"
                    buttonStyle: ButtonKinds.Pearl
                    text: root.look.mainTitle ?? ""
                    symbol: root.look.mainSymbol ?? ""
                    Accessible.name: text
                    onClicked: root.model.allow(root.look.id)
                }
                StyledButton {
                    objectName: "approvalAlways"
                    visible: root.look.alwaysAllowed ?? false
                    buttonStyle: ButtonKinds.Quiet
                    text: root.look.alwaysTitle ?? ""
                    Accessible.name: text
                    ToolTip.delay: ShellPageLooks.tooltipDelay
                    ToolTip.visible: HoverMoves.pointed
                    ToolTip.text: root.look.alwaysHelp ?? ""
                    onClicked: root.model.alwaysAllow(root.look.id)
                }
            }
            StyledButton {
                id: deny
                objectName: "approvalDeny"
                x: Math.max(accepting.width + 10, parent.width - width)
                buttonStyle: ButtonKinds.Quiet
                text: root.look.denyTitle ?? ""
                Accessible.name: text
                onClicked: root.model.deny(root.look.id)
            }
        }
    }
}
