import QtQuick
import HelvaneUI

// The month grid: the weekday headings over six rows of seven day cells of
// the anchor's month. A new month fades in. The grid is one stop of the
// Tab order: while it has the keyboard a ring marks the day the keyboard
// is on, the arrow keys move it by a day or a week (the grid turning to
// its month), Home and End to the ends of its week, and Return, Enter or
// Space select it as a click does.
Item {
    id: root

    property CalendarModel model: CalendarModel {}

    implicitWidth: 320
    implicitHeight: grid.implicitHeight + 16
    activeFocusOnTab: !Environment.isStaticRender
    Accessible.role: Accessible.Table
    Accessible.name: root.model.keyDayLabel
    Keys.onPressed: event => {
        event.accepted = root.model.pressKey(event.key, event.modifiers)
    }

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
            id: rows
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
                        // The grid takes the keyboard for all its days.
                        focusPolicy: Qt.NoFocus
                        cell: root.model.gridRows[gridRow.index][gridCell.index]
                        onPicked: day => root.model.selectDayNamed(day)
                        // The grid's ring stands round this day's disc while
                        // the keyboard is on it.
                        Binding {
                            target: keyDisc
                            property: "area"
                            value: Qt.rect(grid.x + gridCell.x + gridCell.discArea.x,
                                           grid.y + gridRow.y + gridCell.discArea.y, gridCell.discArea.width,
                                           gridCell.discArea.height)
                            when: gridRow.index === root.model.keyRow && gridCell.index === root.model.keyColumn
                            restoreMode: Binding.RestoreNone
                        }
                    }
                }
            }
        }
    }

    CalendarKeyRing {
        id: keyDisc
        visible: root.activeFocus && root.model.keyRow >= 0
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
