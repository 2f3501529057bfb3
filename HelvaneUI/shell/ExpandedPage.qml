import QtQuick
import QtQuick.Layouts
import HelvaneUI

// One expanded page of the notch shell: under the notch, the update bar and
// the header where the page has them, the page's body stretched to the
// room left, the requests an agent waits on, the turn strip on Projects,
// the deck of live work on the home and the message composer on Home, Chat
// and Projects; on the home page, beside the notch, the prompter row and
// the host's own view. While another page has come in and this one fades
// out, it is held: it keeps its own column, header and body.
Item {
    id: root

    property NotchShellModel model: NotchShellModel {}
    property HeightKeys heightKeys: null
    property bool held: false
    property var column: model.expanded.column
    property var header: model.expanded.header
    property var body: model.expanded.page

    objectName: "shellPage"

    Binding {
        target: root
        property: "column"
        value: root.model.expanded.column
        when: !root.held
        restoreMode: Binding.RestoreNone
    }
    Binding {
        target: root
        property: "header"
        value: root.model.expanded.header
        when: !root.held
        restoreMode: Binding.RestoreNone
    }
    Binding {
        target: root
        property: "body"
        value: root.model.expanded.page
        when: !root.held
        restoreMode: Binding.RestoreNone
    }

    ColumnLayout {
        x: ExpandedLooks.sidePadding
        y: root.column.topPadding
        width: root.width - 2 * ExpandedLooks.sidePadding
        height: root.height - root.column.topPadding - ExpandedLooks.bottomPadding
        spacing: 0

        UpdateBarView {
            objectName: "pageUpdate"
            visible: root.column.updateBar
            Layout.fillWidth: true
            Layout.bottomMargin: 10
            look: UpdateBarLooks.look(root.model.host.update, false)
            onInstall: root.model.host.installUpdate()
            onDismiss: root.model.host.dismissUpdate()
        }
        ShellPageHeader {
            visible: root.column.header
            Layout.fillWidth: true
            Layout.bottomMargin: 10
            model: root.model.expanded
            look: root.header
        }
        RouteContent {
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: root.model
            page: root.body
            heightKeys: root.heightKeys
        }
        ShellRequests {
            Layout.fillWidth: true
            model: root.model.expanded
            heightKeys: root.heightKeys
        }
        TurnStrip {
            visible: root.column.turnStrip && shown
            Layout.fillWidth: true
            model: root.model.expanded
        }
        HomeDeck {
            visible: root.column.homeDeck
            Layout.fillWidth: true
            model: root.model
            heightKeys: root.heightKeys
        }
        MessageComposer {
            visible: root.column.composer
            Layout.fillWidth: true
            model: root.model
        }
    }

    PrompterRow {
        visible: root.column.prompterRow
        x: ExpandedLooks.beside
        height: root.column.notchHeight
        model: root.model
    }
    Loader {
        objectName: "topTrailing"
        active: root.column.topTrailing
        x: root.width - ExpandedLooks.beside - width
        height: root.column.notchHeight
        sourceComponent: root.model.host.hostView("topTrailing")
    }
}
