import QtQuick
import HelvaneUI

// What the user has on today, as the host's loader lists it: a row per item
// with its coloured marker, its time (or "All day", "To-do") and its title,
// the first six shown.
Column {
    id: root

    // The inks of the ground it is drawn on: the window's, or the dark
    // palette's on a board's tile, which is dark in either scheme.
    property palettecolors ink: Environment.palette

    property canvascontext context
    readonly property TodayModel model: today

    spacing: TodayLooks.spacing

    TodayModel {
        id: today
        objectName: "todayModel"
        context: root.context
        shown: root.visible
    }

    WidgetTitle {
        ink: root.ink
        text: today.heading
        symbol: "calendar"
    }
    Text {
        objectName: "todayEmpty"
        visible: today.empty
        text: today.emptyText
        textFormat: Text.PlainText
        font: TodayLooks.emptyFont
        color: root.ink.secondary
    }
    Repeater {
        model: today.rows

        // Qt 6.4's linter does not see the ids of the enclosing file inside an
        // inline delegate; they resolve at run time.
        // qmllint disable unqualified
        Row {
            id: row
            required property var modelData
            objectName: "todayRow"
            width: root.width
            spacing: TodayLooks.rowSpacing

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: TodayLooks.markerWidth
                height: TodayLooks.markerHeight
                radius: TodayLooks.markerRadius
                color: row.modelData.marker
            }
            Text {
                objectName: "todayTime"
                anchors.verticalCenter: parent.verticalCenter
                width: TodayLooks.timeWidth
                text: row.modelData.time
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: TodayLooks.timeFont
                color: root.ink.secondary
            }
            Text {
                objectName: "todayTitle"
                anchors.verticalCenter: parent.verticalCenter
                width: row.width - TodayLooks.markerWidth - TodayLooks.timeWidth - 2 * TodayLooks.rowSpacing
                text: row.modelData.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font: TodayLooks.titleFont
                color: root.ink.primary
            }
        }
    }
}
