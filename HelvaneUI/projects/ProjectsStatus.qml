import QtQuick
import HelvaneUI

// The Projects route's busy page while a scan or an import runs: the busy
// mark over a title and a line, centred, 50 points down.
Item {
    id: root

    property string title
    property string detail

    implicitHeight: column.implicitHeight + ProjectsRouteLooks.statusTop

    Column {
        id: column
        y: ProjectsRouteLooks.statusTop
        width: root.width
        spacing: ProjectsRouteLooks.statusSpacing

        Spinner { anchors.horizontalCenter: parent.horizontalCenter }
        Text {
            objectName: "statusTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: root.title
            font: ProjectsRouteLooks.statusTitleFont
            color: root.Environment.palette.primary
        }
        Text {
            objectName: "statusDetail"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: root.detail
            font: ProjectsRouteLooks.statusDetailFont
            color: root.Environment.palette.secondary
        }
    }
}
