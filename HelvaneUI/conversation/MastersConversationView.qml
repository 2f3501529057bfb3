import QtQuick
import HelvaneUI

// The thread in which the user's AI talks with the teammates' AIs about one
// project: who takes part, what the user's AI may say for the user, the
// proposals waiting for the user's decision, and the newest messages with
// "Show earlier" for the rest. One tall card; the host scrolls it.
Rectangle {
    id: root

    property MastersConversationModel model: MastersConversationModel {}

    implicitWidth: 420
    implicitHeight: column.implicitHeight + 2 * MastersThreadLooks.padding
    radius: MastersThreadLooks.radius
    color: MastersThreadLooks.threadFill

    Column {
        id: column
        x: MastersThreadLooks.padding
        y: MastersThreadLooks.padding
        width: Math.max(0, root.width - 2 * MastersThreadLooks.padding)
        spacing: MastersThreadLooks.spacing

        Item {
            width: parent.width
            height: Math.max(participants.implicitHeight, count.implicitHeight)
            Symbol {
                id: mark
                anchors.verticalCenter: parent.verticalCenter
                name: MastersThreadLooks.threadSymbol
                size: MastersThreadLooks.countFont.pixelSize
                color: root.Environment.palette.secondary
            }
            Text {
                id: participants
                objectName: "mastersParticipants"
                anchors.left: mark.right
                anchors.leftMargin: MastersThreadLooks.rowSpacing
                anchors.right: count.left
                anchors.rightMargin: MastersThreadLooks.rowSpacing
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: root.model.participants
                font: MastersThreadLooks.headerFont
                color: root.Environment.palette.secondary
                elide: Text.ElideRight
            }
            Text {
                id: count
                objectName: "mastersCount"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: text.length > 0
                textFormat: Text.PlainText
                text: root.model.messageCount
                font: MastersThreadLooks.countFont
                color: root.Environment.palette.muted
            }
        }

        Item {
            width: parent.width
            height: Math.max(trust.implicitHeight, sharing.implicitHeight)
            Symbol {
                id: lock
                y: trust.y + trust.baselineOffset - height * 0.8
                name: MastersThreadLooks.trustSymbol
                size: MastersThreadLooks.trustFont.pixelSize
                color: root.Environment.palette.muted
            }
            Text {
                id: trust
                objectName: "mastersTrust"
                anchors.left: lock.right
                anchors.leftMargin: MastersThreadLooks.rowSpacing
                anchors.right: sharing.visible ? sharing.left : parent.right
                anchors.rightMargin: sharing.visible ? MastersThreadLooks.rowSpacing : 0
                textFormat: Text.PlainText
                text: root.model.trust
                font: MastersThreadLooks.trustFont
                color: root.Environment.palette.muted
                wrapMode: Text.Wrap
            }
            MastersPlainButton {
                id: sharing
                objectName: "mastersSharing"
                anchors.right: parent.right
                visible: text.length > 0
                text: root.model.sharingTitle
                font: MastersThreadLooks.sharingFont
                onClicked: root.model.openSharing()
            }
        }

        Text {
            objectName: "mastersEmpty"
            visible: text.length > 0
            width: parent.width
            textFormat: Text.PlainText
            text: root.model.emptyText
            font: MastersThreadLooks.emptyFont
            color: root.Environment.palette.secondary
            wrapMode: Text.Wrap
        }

        Repeater {
            model: root.model.cards
            // Qt 6.4's linter does not see the ids of the enclosing file inside an
            // inline delegate; they resolve at run time.
            // qmllint disable unqualified
            MastersWaitingCard {
                width: column.width
                thread: root.model
                key: model.key
                title: model.title
                tint: model.tint
                fill: model.fill
                edge: model.edge
                when: model.when
                text: model.text
                folds: model.folds
                folded: model.folded
                foldTitle: model.foldTitle
                cost: model.cost
                sent: model.sent
                answers: model.answers
                drafts: model.drafts
            }
        }

        Column {
            objectName: "mastersMessages"
            visible: root.model.rows.count > 0
            width: parent.width
            spacing: MastersThreadLooks.listSpacing

            MastersPlainButton {
                objectName: "mastersShowEarlier"
                visible: text.length > 0
                width: parent.width
                symbol: MastersThreadLooks.earlierSymbol
                text: root.model.showEarlierTitle
                font: MastersThreadLooks.earlierFont
                onClicked: root.model.showEarlier()
            }
            Repeater {
                model: root.model.rows
                // Qt 6.4's linter does not see the ids of the enclosing file inside an
                // inline delegate; they resolve at run time.
                // qmllint disable unqualified
                MastersBubble {
                    width: column.width
                    thread: root.model
                    key: model.key
                    day: model.day
                    speaker: model.speaker
                    verb: model.verb
                    tint: model.tint
                    chipFill: model.chipFill
                    time: model.time
                    outgoing: model.outgoing
                    forYou: model.forYou
                    forYouHelp: model.forYouHelp
                    fill: model.fill
                    text: model.text
                    folds: model.folds
                    folded: model.folded
                    foldTitle: model.foldTitle
                    cost: model.cost
                    accessibleLabel: model.accessibleLabel
                }
            }
        }
    }
}
