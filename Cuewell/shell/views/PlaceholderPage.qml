import QtQuick
import HelvaneUI

// A keyed window's page while its own screen is not in this build.
Item {
    id: root
    property string title
    property string note
    property color titleColor
    property color noteColor

    Column {
        anchors.centerIn: parent
        width: parent.width - 80
        spacing: 10

        PlainText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.title
            color: root.titleColor
            font: Fonts.title
        }
        PlainText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.note
            color: root.noteColor
            font: Fonts.body
        }
    }
}
