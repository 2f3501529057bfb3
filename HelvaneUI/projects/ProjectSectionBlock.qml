import QtQuick
import HelvaneUI

// One section of the open project placed in a canvas by its name ("now",
// "files", "plans", "log" or "repo"), drawn from the project page around
// the canvas. Outside a project page, or under any other name, it draws
// nothing and takes no room.
Item {
    id: root

    property canvasblock block
    property canvasshelldata shellData
    property canvascontext context
    property string name
    readonly property string section: sections.section

    implicitHeight: root.section.length > 0 ? shown.implicitHeight : 0
    visible: root.section.length > 0

    ProjectInsightSectionsModel {
        id: sections
        page: root.ProjectPageScope.page
        blockName: root.name
    }

    Loader {
        id: shown
        width: root.width
        sourceComponent: {
            switch (root.section) {
            case "now": return now
            case "files": return files
            case "plans": return plans
            case "log": return log
            case "repo": return repository
            default: return null
            }
        }
    }

    // Qt 6.4's linter does not see the ids of the enclosing file inside an
    // inline component; they resolve at run time.
    // qmllint disable unqualified
    Component {
        id: now
        InsightNowSection { model: sections }
    }
    Component {
        id: files
        InsightFilesSection { model: sections }
    }
    Component {
        id: plans
        InsightPlansSection { model: sections }
    }
    Component {
        id: log
        InsightLogSection { model: sections }
    }
    Component {
        id: repository
        InsightRepositorySection {
            model: sections
            context: root.context
        }
    }
    // qmllint enable unqualified
}
