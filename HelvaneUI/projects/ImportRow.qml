import QtQuick
import QtQuick.Layouts
import HelvaneUI

// One folder on an import step: its mark, name and line, and the review's
// note or the busy mark while its past is looked up. The whole row takes a
// tap, which the route applies only where it may; a hairline lies over its
// bottom edge. `row` is one of the page's rows.
FocusableButton {
    id: root

    property var row: ({})

    hoverEnabled: !Environment.isStaticRender
    topPadding: ProjectsRouteLooks.rowPadding
    bottomPadding: ProjectsRouteLooks.rowPadding
    implicitWidth: line.implicitWidth
    implicitHeight: line.implicitHeight + topPadding + bottomPadding
    Accessible.role: Accessible.Button
    Accessible.name: root.row.name ?? ""

    background: Item {
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: ProjectsRouteLooks.hairline
            color: ProjectsRouteLooks.hairlineColour(root.Environment.palette)
        }
    }

    // A child of its own rather than the deferred content item, so its id
    // is known at once.
    RowLayout {
        id: line
        x: root.leftPadding
        y: root.topPadding
        width: root.availableWidth
        spacing: ProjectsRouteLooks.rowSpacing

        Symbol {
            objectName: "rowMark"
            name: root.row.mark ?? "square"
            size: ProjectsRouteLooks.markSize
            color: ProjectsRouteLooks.tone(root.row.markTone ?? 1, root.Environment.palette)
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: ProjectsRouteLooks.rowLineSpacing

            Text {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: root.row.name ?? ""
                font: ProjectsRouteLooks.rowNameFont
                color: root.Environment.palette.primary
                elide: Text.ElideRight
            }
            Text {
                objectName: "rowLine"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: root.row.line ?? ""
                font: ProjectsRouteLooks.rowLineFont
                color: root.Environment.palette.secondary
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        Text {
            objectName: "rowNote"
            visible: text.length > 0
            textFormat: Text.PlainText
            text: root.row.note ?? ""
            font: ProjectsRouteLooks.rowLineFont
            color: root.Environment.palette.muted
        }
        Spinner {
            objectName: "rowSpinner"
            visible: root.row.busy ?? false
        }
    }
}
