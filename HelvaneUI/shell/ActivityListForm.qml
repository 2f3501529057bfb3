import QtQuick
import HelvaneUI

// The Activity page's list: the transfers strip and the NOW list when there
// are any, then the tree of the user's AI, its jobs and each project's
// workers while anyone works, else "Nothing running" when nothing else
// shows.
AdaptiveScroll {
    id: root

    property ActivityRows model: ActivityRows {}
    property ActivityPageViews views: ActivityPageViews {}

    readonly property var placeholder: ShellPageLooks.nothingRunning

    objectName: "activityList"
    implicitHeight: contentHeight

    Column {
        width: root.width
        spacing: 10

        TransfersNowView {
            objectName: "activityTransfers"
            visible: root.model !== null && root.model.showsTransfers
            width: parent.width
            model: root.views.transfers
        }
        ActivityNow {
            objectName: "activityNow"
            visible: root.model !== null && root.model.showsNow
            width: parent.width
            model: root.views.now
        }
        ThreadTree {
            objectName: "activityTree"
            visible: root.model !== null && root.model.showsTree
            width: parent.width
            rows: root.model ? root.model.rows : []
            indent: 26
            avatar: 22
            avatarDelegate: ActivityRowAvatar {}
            // Qt 6.4's linter does not see the ids of the enclosing file inside an
            // inline component; they resolve at run time.
            // qmllint disable unqualified
            contentDelegate: ActivityRowContent {
                page: root.model
            }
            // qmllint enable unqualified
        }
        ShellUnavailable {
            objectName: "activityEmpty"
            visible: root.model !== null && root.model.showsEmpty
            width: parent.width
            symbol: root.placeholder.symbol
            title: root.placeholder.title
            detail: root.placeholder.detail
        }
    }
}
