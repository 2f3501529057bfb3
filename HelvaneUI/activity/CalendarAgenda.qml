import QtQuick
import QtQuick.Layouts
import HelvaneUI

// The selected day's entries: a heading with the day, who has how many
// open entries and an Add button when the host takes additions, then one
// row per entry in start order, or "Nothing planned.".
Column {
    id: root

    property CalendarModel model: CalendarModel {}

    spacing: 6

    RowLayout {
        objectName: "calendarAgendaHeading"
        width: root.width

        Text {
            objectName: "calendarDayTitle"
            Layout.alignment: Qt.AlignBaseline
            text: root.model.dayTitle
            textFormat: Text.PlainText
            font: CalendarLooks.dayTitleFont
            color: root.Environment.palette.primary
        }
        Text {
            objectName: "calendarLoadLine"
            Layout.alignment: Qt.AlignBaseline
            Layout.fillWidth: true
            visible: text.length > 0
            text: root.model.loadLine
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font: CalendarLooks.loadFont
            color: root.Environment.palette.muted
        }
        Item { Layout.fillWidth: true }
        FocusableButton {
            id: addButton
            objectName: "calendarAdd"
            visible: root.model.canAdd
            Layout.alignment: Qt.AlignBaseline
            implicitWidth: addLabel.implicitWidth
            implicitHeight: addLabel.implicitHeight
            baselineOffset: addText.y + addText.baselineOffset
            Accessible.name: CalendarLooks.addLabel
            Row {
                id: addLabel
                spacing: 4
                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "plus"
                    size: CalendarLooks.addFont.pixelSize
                    color: root.Environment.palette.secondary
                }
                Text {
                    id: addText
                    text: CalendarLooks.addLabel
                    textFormat: Text.PlainText
                    font: CalendarLooks.addFont
                    color: root.Environment.palette.secondary
                }
            }
            onClicked: root.model.add()
        }
    }

    Text {
        objectName: "calendarEmpty"
        visible: root.model.dayIsEmpty
        topPadding: 6
        bottomPadding: 6
        text: CalendarLooks.emptyLabel
        textFormat: Text.PlainText
        font: CalendarLooks.emptyFont
        color: root.Environment.palette.muted
    }

    Repeater {
        model: root.model.rows
        // Qt 6.4's linter does not see the ids of the enclosing file inside an
        // inline delegate; they resolve at run time.
        // qmllint disable unqualified
        CalendarAgendaRow {
            id: agendaRow
            required property var modelData
            required property int index
            objectName: "calendarRow-" + index
            width: root.width
            row: modelData
            onClicked: root.model.open(agendaRow.index)
        }
    }
}
