import QtQuick
import HelvaneUI

// The notch shell's Projects page: the open project's page, a step of the
// import in place, a busy page while a scan or the import runs, or the list
// of projects. The creator hands its inputs and actions to `model`; a page
// opened for another project is built afresh.
Item {
    id: root

    readonly property ProjectsRouteModel model: routeModel

    ProjectsRouteModel {
        id: routeModel
        objectName: "routeModel"
    }

    Loader {
        id: page
        objectName: "routePage"
        anchors.fill: parent
        function show() {
            sourceComponent = null
            switch (routeModel.page) {
            case ProjectsRouteModel.Project: sourceComponent = projectPage; break
            case ProjectsRouteModel.Scanning:
            case ProjectsRouteModel.Importing: sourceComponent = statusPage; break
            case ProjectsRouteModel.Review: sourceComponent = reviewPage; break
            case ProjectsRouteModel.Context: sourceComponent = contextPage; break
            default: sourceComponent = listPage
            }
        }
        Component.onCompleted: show()
    }
    Connections {
        target: routeModel
        function onPageChanged() { page.show() }
    }

    // Qt 6.4's linter does not see the ids of the enclosing file inside an
    // inline delegate or component; they resolve at run time.
    // qmllint disable unqualified
    Component {
        id: projectPage
        ProjectPage {
            objectName: "projectPage"
            page: routeModel.projectPage
        }
    }
    Component {
        id: statusPage
        ProjectsStatus {
            title: routeModel.status.title ?? ""
            detail: routeModel.status.detail ?? ""
        }
    }
    Component {
        id: reviewPage
        ImportReview { route: routeModel }
    }
    Component {
        id: contextPage
        ImportContext { route: routeModel }
    }
    Component {
        id: listPage
        ProjectsList { route: routeModel }
    }
}
