import QtQuick
import HelvaneUI

// A teammate's proposal that waits for the user's decision: who waits and
// since when, the message, its cost, and Agree, Decline and "Tell my AI…",
// or the answer already handed to the user's AI.
Rectangle {
    id: root

    property MastersConversationModel thread: MastersConversationModel {}
    property string key
    property string title
    property color tint
    property color fill
    property color edge
    property string when
    property string text
    property bool folds: false
    property bool folded: false
    property string foldTitle
    property string cost
    property string sent
    property bool answers: false
    property bool drafts: false

    objectName: "mastersWaitingCard"
    height: column.implicitHeight + 2 * MastersThreadLooks.cardPadding
    radius: MastersThreadLooks.cardRadius
    color: fill
    border.width: MastersThreadLooks.cardBorderWidth
    border.color: root.edge

    Column {
        id: column
        x: MastersThreadLooks.cardPadding
        y: MastersThreadLooks.cardPadding
        width: parent.width - 2 * MastersThreadLooks.cardPadding
        spacing: MastersThreadLooks.cardSpacing

        Item {
            width: parent.width
            height: Math.max(heading.implicitHeight, whenText.implicitHeight)
            Rectangle {
                id: dot
                anchors.verticalCenter: parent.verticalCenter
                width: MastersThreadLooks.dot
                height: MastersThreadLooks.dot
                radius: width / 2
                color: root.tint
            }
            Text {
                id: heading
                objectName: "mastersCardTitle"
                anchors.left: dot.right
                anchors.leftMargin: MastersThreadLooks.rowSpacing
                anchors.right: whenText.left
                anchors.rightMargin: MastersThreadLooks.rowSpacing
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: root.title
                font: MastersThreadLooks.cardTitleFont
                color: root.Environment.palette.primary
                elide: Text.ElideRight
            }
            Text {
                id: whenText
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: root.when
                font: MastersThreadLooks.whenFont
                color: root.Environment.palette.muted
            }
        }

        MastersMessageText {
            width: parent.width
            spacing: MastersThreadLooks.cardSpacing
            text: root.text
            folds: root.folds
            folded: root.folded
            foldTitle: root.foldTitle
            lines: root.thread.cardLineLimit
            onToggled: root.thread.toggleFold(root.key)
        }

        MastersSymbolLabel {
            visible: root.cost.length > 0
            symbol: MastersThreadLooks.costSymbol
            text: root.cost
        }

        MastersSymbolLabel {
            objectName: "mastersSent"
            visible: root.sent.length > 0
            symbol: MastersThreadLooks.sentSymbol
            text: root.sent
            font: MastersThreadLooks.sentFont
            ink: root.Environment.palette.success
        }

        Row {
            visible: root.sent.length === 0 && (root.answers || root.drafts)
            spacing: MastersThreadLooks.answerSpacing
            MastersAnswerButton {
                objectName: "mastersAgree"
                visible: root.answers
                primary: true
                symbol: MastersThreadLooks.agreeSymbol
                text: root.thread.agreeTitle
                onClicked: root.thread.agree(root.key)
            }
            MastersAnswerButton {
                objectName: "mastersDecline"
                visible: root.answers
                symbol: MastersThreadLooks.declineSymbol
                text: root.thread.declineTitle
                onClicked: root.thread.decline(root.key)
            }
            MastersAnswerButton {
                objectName: "mastersDraft"
                visible: root.drafts
                symbol: MastersThreadLooks.draftSymbol
                text: root.thread.draftTitle
                onClicked: root.thread.tellMyAi(root.key)
            }
        }
    }
}
