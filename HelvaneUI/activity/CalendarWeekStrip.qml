import QtQuick
import HelvaneUI

// The week strip: the seven days of the selected day's week, each under
// its abbreviated weekday, none dimmed.
Item {
    id: root

    property CalendarModel model: CalendarModel {}

    implicitWidth: 320
    implicitHeight: strip.implicitHeight + 16

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: CalendarLooks.gridFill
    }

    Row {
        id: strip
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
                    width: parent.width
                    cell: column.day ? column.day.cell : null
                    onPicked: day => root.model.selectDayNamed(day)
                }
            }
        }
    }
}
