import QtQuick
import HelvaneUI

// The history page's list pane: the search field, then the loading row,
// what the list says when it shows nothing, or the tree of groups.
Item {
    id: root

    property HistoryPageModel model: HistoryPageModel {}

    Column {
        id: column
        width: root.width
        spacing: HistoryLooks.listSpacing

        Rectangle {
            objectName: "historySearch"
            width: Math.max(0, root.width - HistoryLooks.listTrailing)
            height: field.implicitHeight + 2 * HistoryLooks.searchPadY
            radius: HistoryLooks.searchRadius
            color: HistoryLooks.searchFill

            Symbol {
                id: glass
                x: HistoryLooks.searchPadX
                anchors.verticalCenter: parent.verticalCenter
                name: "magnifyingglass"
                size: HistoryLooks.searchSymbolSize
                color: root.Environment.palette.muted
            }
            AdaptiveTextField {
                id: field
                objectName: "historySearchField"
                x: glass.x + glass.width + HistoryLooks.searchSpacing
                width: Math.max(0, parent.width - x - HistoryLooks.searchPadX)
                anchors.verticalCenter: parent.verticalCenter
                placeholder: HistoryLooks.searchPlaceholder
                font: HistoryLooks.searchFont
                text: root.model.query
                onTextChanged: root.model.query = text
            }
        }

        // The linter does not see this file's ids inside an inline
        // component; they resolve at run time.
        // qmllint disable unqualified
        Loader {
            active: root.model.loading
            visible: active
            sourceComponent: Item {
                implicitWidth: loadingRow.implicitWidth
                implicitHeight: loadingRow.implicitHeight + HistoryLooks.loadingTop
                Row {
                    id: loadingRow
                    y: HistoryLooks.loadingTop
                    spacing: HistoryLooks.listSpacing
                    Spinner {
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Text {
                        objectName: "historyLoading"
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: HistoryLooks.loadingList
                        font: HistoryLooks.listFont
                        color: root.Environment.palette.secondary
                    }
                }
            }
        }

        // qmllint enable unqualified
        Text {
            objectName: "historyListNotice"
            visible: text.length > 0
            width: root.width
            topPadding: HistoryLooks.noticeTop
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            text: root.model.listNotice
            font: HistoryLooks.listFont
            color: root.Environment.palette.secondary
        }

        Flickable {
            id: scroller
            objectName: "historyTreeScroll"
            visible: root.model.rows.length > 0
            width: root.width
            height: Math.max(0, root.height - y)
            contentWidth: width
            contentHeight: tree.height + HistoryLooks.treeTop
            clip: true
            interactive: !root.Environment.isStaticRender
            boundsBehavior: Flickable.StopAtBounds

            ThreadTree {
                id: tree
                objectName: "historyTree"
                y: HistoryLooks.treeTop
                width: Math.max(0, scroller.width - HistoryLooks.listTrailing)
                height: implicitHeight
                rows: root.model.rows
                indent: HistoryLooks.treeIndent
                avatar: HistoryLooks.treeAvatar
                line: HistoryLooks.treeLine
                avatarDelegate: Component {
                    HistoryRowAvatar {}
                }
                // The linter does not see this file's ids inside the inline
                // component; they resolve at run time.
                // qmllint disable unqualified
                contentDelegate: Component {
                    HistoryRowContent {
                        selectedId: root.model.selectedId
                        onPicked: index => root.model.openRow(index)
                    }
                }
                // qmllint enable unqualified
            }
        }
    }
}
