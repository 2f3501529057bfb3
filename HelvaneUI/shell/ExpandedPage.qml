import QtQuick
import QtQuick.Layouts
import HelvaneUI

// One expanded page of the notch shell: under the notch, the update bar and
// the header where the page has them, the page's body stretched to the
// room left, the requests an agent waits on, the turn strip on Projects,
// the deck of live work on the home and the message composer on Home, Chat
// and Projects; on the home page, beside the notch, the prompter row and
// the host's own view.
Item {
    id: root

    property NotchShellModel model: NotchShellModel {}
    property HeightKeys heightKeys: null
    readonly property var column: model.expanded.column

    objectName: "shellPage"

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
        }
        RouteContent {
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: root.model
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
