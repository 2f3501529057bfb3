import QtQuick
import QtQuick.Layouts
import HelvaneUI

// The Widgets page: a strip of the tabs the user's AI built, then the tab
// shown, its widgets on an arrangeable board above its other blocks; with
// no tab, a note on how to get one. The creator hands the tabs, the
// selection and where a request goes to `model`.
Item {
    id: root

    property canvasshelldata shellData
    property canvascontext context
    // Where the board reports its height; none when the host reads none.
    property HeightKeys heightKeys: null
    readonly property WidgetsRouteModel model: route

    WidgetsRouteModel {
        id: route
        objectName: "routeModel"
    }

    RowLayout {
        id: strip
        objectName: "tabStrip"
        width: root.width
        spacing: WidgetsRouteLooks.stripSpacing

        Repeater {
            model: route.pills

            // Qt 6.4's linter does not see the ids of the enclosing file inside
            // an inline delegate; they resolve at run time.
            // qmllint disable unqualified
            WidgetTabPill {
                required property var modelData
                objectName: "tabPill:" + modelData.id
                title: modelData.title
                symbolName: modelData.symbol
                current: modelData.current
                onClicked: route.choose(modelData.id)
            }
        }
        Item { Layout.fillWidth: true }
        StyledButton {
            objectName: "newTab"
            buttonStyle: ButtonKinds.Chip
            text: route.newTabText
            symbol: "plus"
            onClicked: route.askNewTab()
        }
    }

    // A new tab, or a new revision of the tab shown, starts its content
    // afresh: the board reloads its arrangement outside Arrange mode and
    // the blocks reveal themselves again.
    Loader {
        id: content
        objectName: "tabContent"
        y: strip.height + WidgetsRouteLooks.spacing
        width: root.width
        height: Math.max(0, root.height - y)
        function show() {
            sourceComponent = null
            sourceComponent = route.hasCurrent ? tabPage : emptyPage
        }
        Component.onCompleted: show()
    }
    Connections {
        target: route
        function onContentChanged() { content.show() }
    }

    Component {
        id: tabPage

        AdaptiveScroll {
            objectName: "tabScroll"

            WidgetScope {
                objectName: "tabScope"
                widgetScope: route.currentId
                width: parent.width
                height: stack.implicitHeight

                Column {
                    id: stack
                    width: parent.width
                    spacing: WidgetsRouteLooks.contentSpacing

                    Loader {
                        objectName: "tabBoard"
                        width: parent.width
                        active: route.widgetNames.length > 0
                        visible: active
                        sourceComponent: WidgetBoard {
                            tabId: route.currentId
                            widgets: route.widgetNames
                            arranging: false
                            context: root.context
                            heightKeys: root.heightKeys
                        }
                    }
                    Loader {
                        objectName: "tabBlocks"
                        width: parent.width
                        active: route.hasOtherBlocks
                        visible: active
                        sourceComponent: CanvasBlocksView {
                            view: route.otherBlocks
                            shellData: root.shellData
                            context: root.context
                            showTitle: false
                            from: CanvasColumnModel.Leading
                        }
                    }
                }
            }
        }
    }

    Component {
        id: emptyPage

        Item {
            Column {
                objectName: "emptyTabs"
                y: WidgetsRouteLooks.emptyTop
                width: parent.width
                spacing: WidgetsRouteLooks.emptySpacing

                Symbol {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "square.grid.3x3.square"
                    size: WidgetsRouteLooks.emptySymbolSize
                    color: root.Environment.palette.muted
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    textFormat: Text.PlainText
                    text: route.emptyTitle
                    font: WidgetsRouteLooks.emptyTitleFont
                    color: root.Environment.palette.primary
                }
                Text {
                    objectName: "emptyHint"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(parent.width, WidgetsRouteLooks.emptyHintWidth)
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    text: route.emptyHint
                    font: WidgetsRouteLooks.emptyHintFont
                    color: root.Environment.palette.secondary
                }
                StyledButton {
                    objectName: "askForTab"
                    anchors.horizontalCenter: parent.horizontalCenter
                    buttonStyle: ButtonKinds.ProminentChip
                    text: route.askForTabText
                    onClicked: route.askForTab()
                }
            }
        }
    }
}
