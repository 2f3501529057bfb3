import QtQuick
import HelvaneUI

// An entry's state as a small capsule: a running dot or a check where the
// state has one, then its word, in the state's colour.
Item {
    id: root

    // "planned", "running", "done", "late", "blocked" or "waiting".
    property string itemState
    readonly property var look: CalendarLooks.pillLook(itemState, Environment.palette)

    implicitWidth: content.implicitWidth + 14
    implicitHeight: content.implicitHeight + 5

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: root.look.fill ?? "transparent"
    }

    Row {
        id: content
        x: 7
        y: 2.5
        spacing: 4
        Item {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.look.marker === "dot"
            width: 5
            height: 5
            SoftShadow {
                anchors.centerIn: parent
                width: 5
                height: 5
                radius: 2.5
                blur: 3
                color: CalendarLooks.runningGlow
            }
            Rectangle {
                anchors.fill: parent
                radius: 2.5
                color: CalendarLooks.runningMark
            }
        }
        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.look.marker === "checkmark"
            name: "checkmark"
            size: CalendarLooks.pillCheckFont.pixelSize
            leastLineWidth: 1.5
            color: root.look.colour ?? root.Environment.palette.secondary
        }
        Text {
            objectName: "calendarPillLabel"
            text: root.look.label ?? ""
            textFormat: Text.PlainText
            font: CalendarLooks.pillFont
            color: root.look.colour ?? root.Environment.palette.secondary
        }
    }
}
