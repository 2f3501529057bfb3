import QtQuick
import QtQuick.Layouts
import HelvaneUI

// The import's first step: the folders the scan found, ticked for import;
// "Continue with" hands the ticked ones on, "Cancel" leaves the import.
ColumnLayout {
    id: root

    property ProjectsRouteModel route
    readonly property var page: route ? route.review : ({})

    spacing: ProjectsRouteLooks.pageSpacing

    RowLayout {
        Layout.fillWidth: true

        ImportSteps { steps: root.page.steps ?? [] }
        Item { Layout.fillWidth: true }
        Text {
            textFormat: Text.PlainText
            text: root.page.note ?? ""
            font: ProjectsRouteLooks.importNoteFont
            color: root.Environment.palette.muted
        }
    }
    Text {
        objectName: "foundHeading"
        textFormat: Text.PlainText
        text: root.page.heading ?? ""
        font: ProjectsRouteLooks.headingFont
        color: root.Environment.palette.primary
    }
    AdaptiveScroll {
        Layout.fillWidth: true
        Layout.fillHeight: true

        // Qt 6.4's linter does not see the ids of the enclosing file inside an
        // inline delegate or component; they resolve at run time.
        // qmllint disable unqualified
        Repeater {
            model: root.page.rows ?? []

            ImportRow {
                required property var modelData
                objectName: "row:" + modelData.path
                width: parent ? parent.width : 0
                row: modelData
                onClicked: root.route.toggleSelection(modelData.path)
            }
        }
    }
    RowLayout {
        Layout.fillWidth: true

        StyledButton {
            objectName: "cancelImport"
            buttonStyle: ButtonKinds.Chip
            text: root.page.cancel ?? ""
            onClicked: root.route.back()
        }
        Item { Layout.fillWidth: true }
        StyledButton {
            objectName: "continueImport"
            buttonStyle: ButtonKinds.ProminentChip
            text: root.page.continueLabel ?? ""
            enabled: root.page.canContinue ?? false
            onClicked: root.route.continueToContext()
        }
    }
}
