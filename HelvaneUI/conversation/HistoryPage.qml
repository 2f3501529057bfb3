import QtQuick
import HelvaneUI

// The history page: past conversations and the helpers they started,
// grouped by project, with a search field, and beside the list the
// transcript of the open item. The host gives the page a model built on its
// history source; the page loads it once when it comes on screen.
Item {
    id: root

    property HistoryPageModel model: HistoryPageModel {}
    readonly property real paneWidth: HistoryLooks.paneWidth(width)

    Component.onCompleted: model.start()
    onModelChanged: model.start()

    HistoryList {
        objectName: "historyList"
        width: root.paneWidth
        height: root.height
        model: root.model
    }
    Rectangle {
        x: root.paneWidth
        y: HistoryLooks.dividerInset
        width: 1
        height: Math.max(0, root.height - 2 * HistoryLooks.dividerInset)
        color: HistoryLooks.divider
    }
    HistoryReader {
        objectName: "historyReader"
        x: root.paneWidth + 1
        width: Math.max(0, root.width - x)
        height: root.height
        model: root.model
    }
}
