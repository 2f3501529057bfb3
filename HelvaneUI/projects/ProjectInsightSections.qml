import QtQuick
import QtQuick.Layouts
import HelvaneUI

// A project's sections in the blocks the user chose: now, files, plans and
// log side by side (one alone takes the row), and the repository while the
// project has a folder here.
ColumnLayout {
    id: root

    property ProjectInsightSectionsModel model
    property canvascontext context
    readonly property var body: model ? model.body : ({})

    spacing: ProjectPageLooks.bodySpacing

    InsightNowSection {
        objectName: "nowSection"
        visible: root.body.work ?? false
        model: root.model
    }
    InsightFilesSection {
        objectName: "filesSection"
        visible: root.body.files ?? false
        model: root.model
    }
    RowLayout {
        objectName: "plansAndLog"
        Layout.fillWidth: true
        spacing: ProjectPageLooks.bodySpacing

        InsightPlansSection {
            objectName: "plansSection"
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 1
            visible: root.body.plans ?? false
            model: root.model
        }
        InsightLogSection {
            objectName: "logSection"
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 1
            visible: root.body.log ?? false
            model: root.model
        }
    }
    InsightRepositorySection {
        objectName: "repositorySection"
        visible: root.body.repository ?? false
        model: root.model
        context: root.context
    }
}
