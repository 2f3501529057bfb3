import QtQuick
import HelvaneUI

// A person of the network diagram: the initial on a round badge, white for
// the user, and the name ("You" for the user).
Row {
    id: root

    property string initial
    property string name
    property bool isMe: false

    spacing: NetworkLooks.personSpacing

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: NetworkLooks.badgeSize
        height: NetworkLooks.badgeSize
        radius: width / 2
        color: NetworkLooks.badgeFill(root.isMe)

        Text {
            anchors.centerIn: parent
            text: root.initial
            textFormat: Text.PlainText
            font: NetworkLooks.initialFont
            color: NetworkLooks.initialColour(root.isMe, root.Environment.palette)
        }
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: root.name
        textFormat: Text.PlainText
        maximumLineCount: 1
        font: NetworkLooks.nameFont
        color: root.Environment.palette.primary
    }
}
