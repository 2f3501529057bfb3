import QtQuick
import QtQuick.Controls
import HelvaneUI

// Copies the whole reply as plain text, then reads "Copied" with a check
// mark for a moment.
FocusableButton {
    id: root

    readonly property ReplyCopy copy: ReplyCopy {}
    readonly property var look: BubbleLooks.copyButton(copy.copied, HoverMoves.pointed, Environment.palette)

    ringRadius: height / 2
    objectName: "copyReply"
    hoverEnabled: !Environment.isStaticRender
    implicitWidth: label.implicitWidth + 16
    implicitHeight: label.implicitHeight + 8
    Accessible.role: Accessible.Button
    Accessible.name: look.accessibleLabel
    ToolTip.visible: HoverMoves.pointed
    ToolTip.text: look.help
    onClicked: copy.copy(root.text)
    // Another reply in this button has not been copied.
    onTextChanged: copy.forget()

    background: Rectangle {
        radius: height / 2
        antialiasing: true
        color: root.look.fill
    }
    contentItem: Item {}

    Row {
        id: label
        anchors.centerIn: parent
        spacing: 4

        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: root.look.symbol
            size: 11
            color: root.look.color
        }
        PlainText {
            objectName: "copyReplyText"
            anchors.verticalCenter: parent.verticalCenter
            wrapMode: Text.NoWrap
            text: root.look.text
            font: root.look.font
            color: root.look.color

            Behavior on color {
                enabled: !root.Environment.isStaticRender
                ColorAnimation {
                    duration: root.copy.copied ? BubbleLooks.copiedIn : BubbleLooks.copiedOut
                    easing.type: Easing.OutQuad
                }
            }
        }
    }
}
