import QtQuick
import QtQuick.Layouts
import HelvaneUI

// One entry of the agenda: its colour bar, title, time and detail, note,
// who does it and its state. The whole row is one button.
FocusableButton {
    id: root

    // The model's row: {title, timeLine, note, hasNote, state, done,
    // barColour, barHeight, who, hasWho, provider, running}.
    property var row: CalendarLooks.emptyRow

    topPadding: 3
    bottomPadding: 3
    implicitWidth: content.implicitWidth
    implicitHeight: content.implicitHeight + topPadding + bottomPadding
    Accessible.name: row.title

    RowLayout {
        id: content
        y: root.topPadding
        width: root.width
        spacing: 10

        Rectangle {
            objectName: "calendarRowBar"
            Layout.alignment: Qt.AlignTop
            implicitWidth: 3
            implicitHeight: root.row.barHeight
            radius: 2
            color: root.row.barColour
        }

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            spacing: 1
            Text {
                id: title
                objectName: "calendarRowTitle"
                Layout.fillWidth: true
                text: root.row.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font: CalendarLooks.rowTitleFont
                color: CalendarLooks.rowTitleColour(root.row.done, root.Environment.palette)
                Rectangle {
                    objectName: "calendarRowStrike"
                    visible: root.row.done
                    y: Math.round(parent.height / 2)
                    width: Math.min(parent.paintedWidth, parent.width)
                    height: 1
                    color: root.Environment.palette.muted
                }
            }
            Text {
                objectName: "calendarRowTime"
                Layout.fillWidth: true
                text: root.row.timeLine
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font: CalendarLooks.timeFont
                color: root.Environment.palette.secondary
            }
            Text {
                objectName: "calendarRowNote"
                Layout.fillWidth: true
                visible: root.row.hasNote
                text: root.row.note
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font: CalendarLooks.noteFont
                color: CalendarLooks.noteColour(root.row.state, root.Environment.palette)
            }
        }

        Item { Layout.minimumWidth: 6 }

        Row {
            objectName: "calendarRowOwner"
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 1
            visible: root.row.hasWho || root.row.provider.length > 0
            spacing: 5
            ProviderTile {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.row.provider.length > 0
                provider: visible ? root.row.provider : "claude"
                size: 16
                running: root.row.running
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.row.hasWho
                text: root.row.who
                textFormat: Text.PlainText
                font: CalendarLooks.whoFont
                color: root.Environment.palette.secondary
            }
        }

        CalendarStatePill {
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 1
            visible: root.row.state.length > 0
            itemState: root.row.state
        }
    }
}
