import QtQuick
import HelvaneUI

// The week strip: the seven days of the selected day's week, each under
// its abbreviated weekday, none dimmed. The strip is one stop of the Tab
// order: while it has the keyboard a ring marks the day the keyboard is
// on, Left and Right move it by a day within the week, Home and End to the
// week's first and last day, and Return, Enter or Space select it as a
// click does.
Item {
    id: root

    property CalendarModel model: CalendarModel {}

    implicitWidth: 320
    implicitHeight: strip.implicitHeight + 16
    activeFocusOnTab: !Environment.isStaticRender
    Accessible.role: Accessible.List
    Accessible.name: root.model.stripKeyDayLabel
    Keys.onPressed: event => {
        event.accepted = root.model.pressStripKey(event.key, event.modifiers)
    }

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: CalendarLooks.gridFill
    }

    Row {
        id: strip
        objectName: "calendarStripBody"
        x: 8
        y: 8
        width: root.width - 16
        spacing: 4

        Repeater {
            model: 7
            // Qt 6.4's linter does not see the ids of the enclosing file inside an
            // inline delegate; they resolve at run time.
            // qmllint disable unqualified
            Column {
                id: column
                required property int index
                readonly property var day: root.model.weekDays[column.index]
                width: (strip.width - 6 * strip.spacing) / 7
                spacing: 3
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: column.day ? column.day.heading : ""
                    textFormat: Text.PlainText
                    font: CalendarLooks.stripHeadingFont
                    color: root.Environment.palette.muted
                }
                CalendarDayCell {
                    id: stripCell
                    width: parent.width
                    // The strip takes the keyboard for all its days.
                    focusPolicy: Qt.NoFocus
                    cell: column.day ? column.day.cell : null
                    onPicked: day => root.model.selectDayNamed(day)
                    // The strip's ring stands round this day's disc while
                    // the keyboard is on it.
                    Binding {
                        target: keyDisc
                        property: "area"
                        value: Qt.rect(strip.x + column.x + stripCell.x + stripCell.discArea.x,
                                       strip.y + column.y + stripCell.y + stripCell.discArea.y,
                                       stripCell.discArea.width, stripCell.discArea.height)
                        when: column.index === root.model.stripKeyColumn
                        restoreMode: Binding.RestoreNone
                    }
                }
            }
        }
    }

    CalendarKeyRing {
        id: keyDisc
        visible: root.activeFocus && root.model.stripKeyColumn >= 0
    }
}
