import QtQuick
import HelvaneUI

// The phone's view of the conversation with the user's AI: every turn the
// store shows as a full message bubble and, while the AI waits for a plan
// to be approved, the plan's card under the last turn. The screen has no
// field of its own: the root docks the composer along its bottom. `model`
// (a `PhoneConversationModel` the host gives the store) decides what is
// shown; the card's approve button approves through the store.
PhoneScreen {
    id: root

    readonly property PhoneConversationModel model: PhoneConversationModel {
        objectName: "phoneConversationModel"
    }
    readonly property var screenLook: PhoneScreenLooks.conversation()
    readonly property var texts: model.texts

    title: texts.title
    subtitle: model.subtitle
    back: texts.back
    bottomInset: screenLook.bottomInset

    Component.onCompleted: model.bubbleActions.followHooksOf(root)

    Column {
        objectName: "phoneConversationTurns"
        width: parent.width
        spacing: root.screenLook.spacing

        Repeater {
            model: root.model.bubbles
            // Qt 6.4's linter does not see the ids of the enclosing file
            // inside an inline delegate; they resolve at run time.
            // qmllint disable unqualified
            delegate: MessageBubble {
                required property var entry
                objectName: "phoneConversationBubble"
                width: parent ? parent.width : 0
                look: entry
                actions: root.model.bubbleActions
            }
            // qmllint enable unqualified
        }
        ReplyPreview {
            objectName: "phoneConversationPlan"
            width: parent.width
            visible: root.model.hasPlan
            model: root.model.preview
        }
    }
}
