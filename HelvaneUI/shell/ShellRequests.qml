import QtQuick
import HelvaneUI

// The requests an agent waits on, under an expanded page: while the user
// presents, one cover that hides them all until "Show"; otherwise the first
// sign-in, key share, hand-off, secret and approval, one card each.
Column {
    id: root

    property ExpandedShellModel model: null
    property HeightKeys heightKeys: null
    readonly property var look: model ? model.requests : ({})

    objectName: "shellRequests"

    ShellRequestCards {
        id: cards
        shell: root.model ? root.model.shell : null
    }

    Item {
        width: root.width
        height: cover.height + 8
        visible: root.look.covered ?? false

        FocusableButton {
            id: cover
            ringRadius: 12
            objectName: "presentingCover"
            y: 8
            width: parent.width
            implicitHeight: coverRow.implicitHeight + 22
            Accessible.role: Accessible.Button
            Accessible.name: root.look.coverText ?? ""
            onClicked: root.model.reveal()
            background: Rectangle {
                radius: 12
                color: ExpandedLooks.coverFill
            }
            Item {
                anchors.fill: parent
                Row {
                    id: coverRow
                    x: 11
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: root.look.coverSymbol ?? "eye.slash"
                        size: ExpandedLooks.fonts.cover.pixelSize
                        color: ExpandedLooks.amber
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, cover.width - 22 - 16 - showText.implicitWidth - 24)
                        textFormat: Text.PlainText
                        text: root.look.coverText ?? ""
                        font: ExpandedLooks.fonts.cover
                        color: root.Environment.palette.primary
                        elide: Text.ElideRight
                    }
                }
                Text {
                    id: showText
                    x: cover.width - 11 - width
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: root.look.showText ?? ""
                    font: ExpandedLooks.fonts.coverShow
                    color: root.Environment.palette.secondary
                }
            }
        }
    }

    SignInCard {
        objectName: "signInCard"
        visible: root.look.signIn ?? false
        width: root.width
        model: cards.signIn
    }
    KeyShareCard {
        objectName: "keyShareCard"
        visible: root.look.keyShare ?? false
        width: root.width
        model: cards.keyShare
    }
    HandoffCard {
        objectName: "handoffCard"
        visible: root.look.handoff ?? false
        width: root.width
        model: cards.handoff
        mirror: handoffMirror.item as Item
    }
    // The host's view of the first hand-off's page, made for that hand-off
    // and placed by its card.
    Loader {
        id: handoffMirror
        visible: false
        active: root.look.handoff ?? false
        sourceComponent: root.model ? root.model.shell.host.handoffMirror : null
    }
    SecretCardView {
        objectName: "secretCard"
        visible: (root.look.secret ?? false) && cards.secret !== null
        width: root.width
        card: cards.secret
    }
    ApprovalCard {
        width: root.width
        model: root.model
        heightKeys: root.heightKeys
    }
}
