import QtQuick
import HelvaneUI
import Cuewell

// The window of every release the program knows, newest first as the notes
// list them, each under its version.
Rectangle {
    id: root

    property var notes: UpdateNotchLook.allNotes()

    implicitWidth: 520
    implicitHeight: 560
    color: Look.window

    Column {
        anchors.fill: parent
        anchors.leftMargin: 30
        anchors.rightMargin: 30
        anchors.topMargin: 44
        spacing: 18

        AppText {
            id: title
            objectName: "title"
            text: UpdateNotchLook.allNotesTitle
            size: 22
            font.weight: Font.Bold
        }
        AdaptiveScroll {
            id: scroll
            objectName: "scroll"
            width: parent.width
            height: parent.height - title.height - parent.spacing

            NotesList {
                objectName: "list"
                width: scroll.width
                notes: root.notes
                headings: true
            }
            Item {
                width: 1
                height: 24
            }
        }
    }
}
