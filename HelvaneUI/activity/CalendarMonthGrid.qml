import QtQuick
import HelvaneUI

// The month grid: the weekday headings over six rows of seven day cells of
// the anchor's month. A new month fades in.
Item {
    id: root

    property CalendarModel model: CalendarModel {}

    implicitWidth: 320
    implicitHeight: grid.implicitHeight + 16

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: CalendarLooks.gridFill
    }

    Column {
        id: grid
        objectName: "calendarGridBody"
        x: 8
        y: 8
        width: root.width - 16
        spacing: 4

        Row {
            Repeater {
                model: root.model.weekdayHeadings
                // Qt 6.4's linter does not see the ids of the enclosing file inside an
                // inline delegate; they resolve at run time.
                // qmllint disable unqualified
                Text {
                    id: heading
                    required property string modelData
                    width: grid.width / 7
                    horizontalAlignment: Text.AlignHCenter
                    text: heading.modelData
                    textFormat: Text.PlainText
                    font: CalendarLooks.gridHeadingFont
                    color: root.Environment.palette.muted
                }
            }
        }

        Repeater {
            model: 6
            // Qt 6.4's linter does not see the ids of the enclosing file inside an
            // inline delegate; they resolve at run time.
            // qmllint disable unqualified
            Row {
                id: gridRow
                required property int index
                Repeater {
                    model: 7
                    CalendarDayCell {
                        id: gridCell
                        required property int index
                        width: grid.width / 7
                        cell: root.model.gridRows[gridRow.index][gridCell.index]
                        onPicked: day => root.model.selectDayNamed(day)
                    }
                }
            }
        }
    }

    NumberAnimation {
        id: fade
        objectName: "calendarGridFade"
        target: grid
        property: "opacity"
        from: 0
        to: 1
        duration: CalendarLooks.stepMotion.duration
        easing: CalendarLooks.stepMotion.easing
    }
    Connections {
        target: root.model
        function onGridKeyChanged() {
            if (!root.Environment.isStaticRender) {
                fade.restart()
            }
        }
    }
}
