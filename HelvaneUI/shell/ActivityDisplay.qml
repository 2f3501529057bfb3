import QtQuick
import HelvaneUI

// The Activity page: the "List" and "Desks" switch over the form chosen,
// the list (transfers, the NOW list and the tree of who works) or the
// project desks. The choice is the shared user default, so every shell
// view shows the same form, and it survives a restart.
Item {
    id: root

    property ActivityRows model: ActivityRows {}

    readonly property bool showDesks: model.desks !== null && model.desks.showDesks

    objectName: "activityDisplay"
    implicitWidth: 560
    implicitHeight: formSwitch.height + column.spacing + form.implicitHeight

    Binding {
        target: root.model
        property: "live"
        value: root.visible && root.Window.window !== null && !root.Environment.isStaticRender
    }
    ActivityPageViews {
        id: pageViews
        rows: root.model
    }

    Column {
        id: column
        width: root.width
        spacing: 7

        NotchSegmentedControl {
            id: formSwitch
            objectName: "activitySwitch"
            width: 146
            title: root.model.texts.switchTitle
            first: root.model.texts.list
            second: root.model.texts.desks
            onSelectionChanged: {
                if (root.model.desks !== null && selection !== root.model.desks.showDesks)
                    root.model.desks.showDesks = selection
            }
        }
        Binding {
            target: formSwitch
            property: "selection"
            value: root.showDesks
        }
        Loader {
            id: form
            objectName: "activityForm"
            width: parent.width
            height: Math.max(0, root.height - formSwitch.height - column.spacing)
            sourceComponent: root.showDesks ? desksForm : listForm
        }
    }

    // Qt 6.4's linter does not see the ids of the enclosing file inside an
    // inline component; they resolve at run time.
    // qmllint disable unqualified
    Component {
        id: listForm
        ActivityListForm {
            model: root.model
            views: pageViews
        }
    }
    Component {
        id: desksForm
        AgentDesks {
            objectName: "activityDesks"
            model: pageViews.desks
        }
    }
    // qmllint enable unqualified
}
