import QtQuick
import HelvaneUI

// A request for the user's consent on the result card: what it is, its
// title and amount, the details it binds (service, account, scope, quote,
// expiry), "Decline" and "Approve" ("Continue securely" where only a secure
// surface may approve) and the note that changes invalidate it. Each button
// calls one of the host's callbacks with the approval's id (and version);
// one the host did not give is drawn disabled. The card checks nothing.
ResultSurface {
    id: root

    // An approval payload.
    property resultpayload payload
    // The host's callbacks: `approve`, `decline` and `openSecure`.
    property resultactions actions
    readonly property var look: ResultViewLooks.approval(payload, actions, Environment.palette)

    Column {
        id: content
        width: parent.width
        spacing: root.look.spacing

        PlainText {
            objectName: "approvalHeader"
            width: content.width
            text: root.look.header
            font: root.look.metaFont
            color: root.look.warningColor
        }
        PlainText {
            objectName: "approvalTitle"
            width: content.width
            elide: Text.ElideNone
            text: root.look.title
            font: root.look.titleFont
            color: root.look.primaryColor
        }
        Row {
            objectName: "approvalAmount"
            visible: root.look.hasAmount
            spacing: root.look.amountSpacing

            PlainText {
                id: amount
                wrapMode: Text.NoWrap
                text: root.look.amount
                font: root.look.amountFont
                color: root.look.primaryColor
            }
            PlainText {
                objectName: "approvalRecurring"
                visible: root.look.hasRecurring
                y: amount.baselineOffset - baselineOffset
                wrapMode: Text.NoWrap
                text: root.look.recurring
                font: root.look.metaFont
                color: root.look.secondaryColor
            }
        }
        Column {
            width: content.width
            spacing: root.look.rowSpacing

            // Qt 6.4's linter does not see the ids of the enclosing file inside an
            // inline delegate; they resolve at run time.
            // qmllint disable unqualified
            Repeater {
                model: root.look.rows

                Item {
                    required property var modelData
                    objectName: "approvalRow:" + modelData.label
                    width: content.width
                    height: Math.max(label.height, value.height)

                    PlainText {
                        id: label
                        wrapMode: Text.NoWrap
                        text: modelData.label
                        font: root.look.rowFont
                        color: root.look.secondaryColor
                    }
                    PlainText {
                        id: value
                        objectName: "approvalValue"
                        anchors.right: parent.right
                        width: Math.min(implicitWidth, parent.width - label.width - root.look.amountSpacing)
                        wrapMode: Text.NoWrap
                        maximumLineCount: 1
                        horizontalAlignment: Text.AlignRight
                        text: modelData.value
                        font: root.look.rowFont
                        color: root.look.primaryColor
                    }
                }
            }
        }
        Row {
            spacing: root.look.buttonSpacing

            StyledButton {
                objectName: "approvalDecline"
                width: (content.width - root.look.buttonSpacing) / 2
                enabled: root.look.declines
                buttonStyle: ButtonKinds.Secondary
                text: root.look.declineTitle
                onClicked: root.actions.decline(root.payload)
            }
            StyledButton {
                objectName: "approvalConfirm"
                width: (content.width - root.look.buttonSpacing) / 2
                enabled: root.look.confirms
                buttonStyle: ButtonKinds.Primary
                text: root.look.confirmTitle
                onClicked: root.actions.confirm(root.payload)
            }
        }
        PlainText {
            objectName: "approvalNote"
            width: content.width
            text: root.look.note
            font: root.look.noteFont
            color: root.look.mutedColor
        }
    }
}
