import QtQuick
import HelvaneUI

// One row of the Chat page by its kind: the empty note, the button that
// lists earlier messages, a message's bubble with its visuals, the live
// steps of a turn in progress, or the host's repository status.
Item {
    id: root

    property int kind: ChatRows.Note
    property string key
    property var entry: ({})
    // The keys of the canvases open under a message, each mapped to true.
    property var openVisuals: ({})
    // The keys of those drawn whole under it before, each mapped to true.
    property var seenVisuals: ({})
    // The keys of those whose blocks the user moved, each mapped to the
    // block positions in their order.
    property var visualOrders: ({})
    property BubbleActions bubbleActions: null
    property canvasshelldata shellData
    property ShellHost host: null
    // Whether the row stands where the user can see it: live steps out of
    // sight are hidden, so their spinners stand still.
    property bool inView: true

    signal earlierPressed()
    signal visualToggled(string canvas)
    signal visualSeen(string canvas)
    signal visualArranged(string canvas, var order)

    objectName: "chatRow:" + key
    implicitHeight: body.implicitHeight

    Loader {
        id: body
        width: root.width
        sourceComponent: root.kind === ChatRows.Note ? note
                         : root.kind === ChatRows.Earlier ? earlier
                         : root.kind === ChatRows.Message ? message
                         : root.kind === ChatRows.Steps ? steps : repository
    }

    // qmllint disable unqualified
    Component {
        id: note
        Item {
            objectName: "chatEmptyNote"
            implicitHeight: noteText.implicitHeight + ChatLooks.noteTop
            Accessible.role: Accessible.StaticText
            Accessible.name: noteText.text
            PlainText {
                id: noteText
                y: ChatLooks.noteTop
                width: parent.width
                text: root.entry.text ?? ""
                font: ChatLooks.noteFont
                color: root.Environment.palette.secondary
            }
        }
    }
    Component {
        id: earlier
        Item {
            implicitHeight: earlierButton.implicitHeight
            ChatCapsuleButton {
                id: earlierButton
                objectName: "chatEarlier"
                anchors.horizontalCenter: parent.horizontalCenter
                symbol: "arrow.up"
                title: root.entry.text ?? ""
                onClicked: root.earlierPressed()
            }
        }
    }
    Component {
        id: message
        Column {
            spacing: ChatLooks.visualsSpacing
            MessageBubble {
                objectName: "chatBubble:" + root.key
                width: parent.width
                look: root.entry.look ?? BubbleLooks.blank
                actions: root.bubbleActions
            }
            // Most answers have no visuals: their block is made only for
            // those that have.
            Loader {
                x: ChatLooks.visualsIndent
                width: parent.width - x
                active: (root.entry.visuals ?? []).length > 0
                visible: active
                sourceComponent: ChatVisuals {
                    visuals: root.entry.visuals ?? []
                    shellData: root.shellData
                    open: root.openVisuals
                    seen: root.seenVisuals
                    arrangements: root.visualOrders
                    onToggled: key => root.visualToggled(key)
                    onDrawnWhole: key => root.visualSeen(key)
                    onArranged: (key, order) => root.visualArranged(key, order)
                }
            }
        }
    }
    Component {
        id: steps
        TurnSteps {
            objectName: "chatSteps"
            visible: root.inView
            steps: root.entry.steps ?? []
            current: root.entry.current ?? null
            fallback: root.entry.fallback ?? ""
        }
    }
    Component {
        id: repository
        Loader {
            objectName: "chatRepository"
            sourceComponent: root.host ? root.host.hostView("repositoryStatus") : null
        }
    }
    // qmllint enable unqualified
}
