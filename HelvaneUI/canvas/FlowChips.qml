import QtQuick
import HelvaneUI

// Up to four person chips in one row, each a coloured circle with the
// person's initials and the name or address, then a count of the rest.
Row {
    id: root

    property var values: []
    // The names' and the count's colours; a chip row on a surface that
    // stays dark takes the dark palette's.
    property color nameColor: Environment.palette.primary
    property color moreColor: Environment.palette.muted

    spacing: RichBlockLooks.personSpacing

    Repeater {
        model: Math.min(root.values.length, RichBlockLooks.personShown)

        // qmllint disable unqualified
        Rectangle {
            id: chip
            required property int index
            readonly property string value: root.values[index]
            readonly property var look: RichBlockLooks.person(value)

            objectName: "person" + index
            anchors.verticalCenter: parent.verticalCenter
            width: person.width + 9
            height: person.height + 4
            radius: height / 2
            color: RichBlockLooks.personFill

            Row {
                id: person
                x: 2
                y: 2
                spacing: RichBlockLooks.personSpacing

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: RichBlockLooks.personCircle
                    height: width
                    radius: width / 2
                    color: chip.look.colour
                    Text {
                        objectName: "personInitials"
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: chip.look.initials
                        font: RichBlockLooks.personInitialsFont
                        color: "white"
                    }
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: chip.value
                    font: RichBlockLooks.personNameFont
                    color: root.nameColor
                    maximumLineCount: 1
                }
            }
        }
        // qmllint enable unqualified
    }

    Text {
        objectName: "personMore"
        anchors.verticalCenter: parent.verticalCenter
        visible: text.length > 0
        textFormat: Text.PlainText
        text: RichBlockLooks.moreText(root.values.length)
        font: RichBlockLooks.personMoreFont
        color: root.moreColor
    }
}
