import QtQuick
import HelvaneUI

// One day of the grid or the strip: its number (on a red disc today, in a
// white ring when selected) over up to three dots of its entries.
FocusableButton {
    id: root

    // {day, number, inMonth, today, bold, ring, dots, accessibleLabel}.
    property var cell: null
    // Where the day's disc stands in the cell, for the ring the grid draws
    // round the day the keyboard is on.
    readonly property rect discArea: Qt.rect(content.x + dayDisc.x, content.y + dayDisc.y, dayDisc.width,
                                             dayDisc.height)
    // The cell's day, "yyyy-MM-dd".
    signal picked(string day)

    implicitWidth: 30
    implicitHeight: content.implicitHeight + 4
    topPadding: 2
    bottomPadding: 2
    Accessible.name: cell ? cell.accessibleLabel : ""

    Column {
        id: content
        y: root.topPadding
        width: root.width
        spacing: 2
        Item {
            id: dayDisc
            anchors.horizontalCenter: parent.horizontalCenter
            width: 26
            height: 26
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: CalendarLooks.red
                visible: root.cell !== null && root.cell.today
            }
            Rectangle {
                objectName: "calendarDayRing"
                anchors.fill: parent
                radius: width / 2
                color: "transparent"
                border.width: 1.2
                border.color: CalendarLooks.selectedRing
                opacity: root.cell !== null && root.cell.ring ? 1 : 0
                Behavior on opacity {
                    NumberAnimation {
                        duration: CalendarLooks.cellMotion.duration
                        easing: CalendarLooks.cellMotion.easing
                    }
                }
            }
            Text {
                anchors.centerIn: parent
                text: root.cell ? root.cell.number : ""
                textFormat: Text.PlainText
                font: root.cell && root.cell.bold ? CalendarLooks.dayNumberBoldFont : CalendarLooks.dayNumberFont
                color: root.cell ? CalendarLooks.dayNumberColour(root.cell.today, root.cell.inMonth,
                                                                 root.Environment.palette)
                                 : root.Environment.palette.muted
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            height: 4
            spacing: 2
            Repeater {
                model: root.cell ? root.cell.dots : []
                Rectangle {
                    required property color modelData
                    width: 4
                    height: 4
                    radius: 2
                    color: modelData
                }
            }
        }
    }

    onClicked: {
        if (cell) {
            picked(cell.day)
        }
    }
}
