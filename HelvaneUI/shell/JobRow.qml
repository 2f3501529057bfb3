import QtQuick
import QtQuick.Layouts
import HelvaneUI

// One agent's job as a row: the provider's tile, the title, the project and
// the last event, and a check mark once it is completed. It has no action
// of its own.
Item {
    id: root

    property string provider: "claude"
    property string title
    property string projectName
    // The wire's name of the job's state ("RUNNING", "COMPLETED", …).
    property string jobState: "QUEUED"
    property string lastEvent

    readonly property var look: NotchRowLooks.jobRow(provider, title, projectName, jobState, lastEvent)

    implicitWidth: 280
    implicitHeight: row.implicitHeight + 6
    Accessible.role: Accessible.ListItem
    Accessible.name: look.accessibleLabel

    RowLayout {
        id: row
        y: 3
        width: root.width
        spacing: 10

        ProviderTile {
            provider: root.look.provider
            size: 24
            running: root.look.running
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            Text {
                objectName: "jobTitle"
                Layout.fillWidth: true
                text: root.look.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font: NotchRowLooks.jobTitleFont
                color: root.Environment.palette.primary
            }
            Text {
                objectName: "jobLine"
                Layout.fillWidth: true
                text: root.look.line
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font: NotchRowLooks.jobLineFont
                color: root.Environment.palette.secondary
            }
        }
        Symbol {
            objectName: "jobDone"
            visible: root.look.completed
            name: "checkmark.circle.fill"
            size: NotchRowLooks.jobMarkFont.pixelSize
            color: root.Environment.palette.success
        }
    }
}
