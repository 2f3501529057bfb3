import QtQuick
import QtQuick.Layouts
import HelvaneUI

// The global conversation: the header with the scope, the last three turns
// as compact bubbles sitting just above the message field (a hint while
// there are none), and the field.
Item {
    id: root

    property NotchContentModel model: NotchContentModel {}
    property NotchContentViews views: NotchContentViews {}
    readonly property var look: model.look

    objectName: "notchConversation"
    implicitWidth: look.width
    implicitHeight: look.height

    ColumnLayout {
        x: 15
        y: 11
        width: parent.width - 30
        height: parent.height - 11 - 13
        spacing: 8

        NotchHeader {
            Layout.fillWidth: true
            model: root.model
            subtitle: root.look.conversationSubtitle
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            ColumnLayout {
                id: messages
                objectName: "notchMessages"
                width: parent.width
                anchors.bottom: parent.bottom
                spacing: 6
                Text {
                    objectName: "conversationHint"
                    Layout.fillWidth: true
                    visible: root.look.showsHint
                    text: NotchLooks.texts.conversationHint
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: NotchLooks.fonts.body
                    color: root.Environment.palette.secondary
                }
                Repeater {
                    model: root.views.bubbles
                    // qmllint disable unqualified
                    MessageBubble {
                        required property var modelData
                        Layout.fillWidth: true
                        look: modelData
                        actions: root.views.bubbleActions
                    }
                    // qmllint enable unqualified
                }
            }
        }
        GlobalComposer {
            Layout.fillWidth: true
            model: root.views.composer
        }
    }
}
