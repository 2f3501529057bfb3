import QtQuick
import QtQuick.Layouts
import HelvaneUI

// The import's second step: the chosen folders, ticked where the AI is to
// learn from the conversations already held in them; the import button
// hands them all over with the ticked paths.
ColumnLayout {
    id: root

    property ProjectsRouteModel route
    readonly property var page: route ? route.context : ({})

    spacing: ProjectsRouteLooks.pageSpacing

    RowLayout {
        Layout.fillWidth: true

        ImportSteps { steps: root.page.steps ?? [] }
        Item { Layout.fillWidth: true }
    }
    Text {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        text: root.page.intro ?? ""
        font: ProjectsRouteLooks.introFont
        color: root.Environment.palette.secondary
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
                onClicked: root.route.toggleLearn(modelData.path)
            }
        }
    }
    Text {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        text: root.page.footnote ?? ""
        font: ProjectsRouteLooks.footnoteFont
        color: root.Environment.palette.muted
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
            objectName: "importNow"
            buttonStyle: ButtonKinds.ProminentChip
            text: root.page.importLabel ?? ""
            onClicked: root.route.importNow()
        }
    }
}
