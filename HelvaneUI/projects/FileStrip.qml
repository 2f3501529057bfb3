import QtQuick
import QtQuick.Controls
import HelvaneUI

// Files as a row of tiles with their names, scrolling sideways, and the
// "Show in Files" chip when the host can reveal files. A click reveals the
// file, or opens it (`open`) when the host cannot reveal; the context menu's
// "Preview" opens it; a drag carries the file's address out when the host
// gives one. A still picture shows the row from its start.
Column {
    id: root

    property var paths: []

    signal open(string path)

    spacing: FileStripLooks.chipSpacing

    FileStripModel {
        id: strip
        paths: root.paths
    }
    Component.onCompleted: strip.followHooksOf(root)

    Flickable {
        id: scroller
        objectName: "stripScroll"
        width: root.width
        height: row.implicitHeight
        clip: true
        interactive: !root.Environment.isStaticRender
        contentWidth: row.implicitWidth
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds

        Binding on contentX {
            when: root.Environment.isStaticRender
            value: 0
        }

        Row {
            id: row
            spacing: FileStripLooks.rowSpacing

            Repeater {
                model: strip.paths

                // The linter does not see this file's ids inside the
                // delegate; they resolve at run time.
                // qmllint disable unqualified
                delegate: FocusableButton {
                    id: item
                    objectName: "stripItem"
                    required property string modelData
                    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                    implicitWidth: FileStripLooks.itemWidth
                    implicitHeight: column.implicitHeight
                    hoverEnabled: !root.Environment.isStaticRender
                    Accessible.name: tile.name
                    ToolTip.delay: FileStripLooks.tooltipDelay
                    ToolTip.visible: HoverMoves.pointed && !drag.active
                    ToolTip.text: item.modelData
                    onClicked: {
                        if (strip.clickOpens(item.modelData))
                            root.open(item.modelData)
                    }

                    Drag.dragType: Drag.Automatic
                    Drag.supportedActions: Qt.CopyAction
                    Drag.mimeData: strip.dragData(item.modelData)
                    Drag.active: drag.active

                    DragHandler {
                        id: drag
                        enabled: !root.Environment.isStaticRender
                        target: null
                    }
                    TapHandler {
                        acceptedButtons: Qt.RightButton
                        enabled: !root.Environment.isStaticRender
                        onTapped: menu.popup()
                    }
                    AppMenu {
                        id: menu
                        objectName: "stripMenu"
                        AppMenuItem {
                            objectName: "stripPreview"
                            text: strip.previewText
                            onTriggered: root.open(item.modelData)
                        }
                    }

                    Column {
                        id: column
                        spacing: FileStripLooks.itemSpacing

                        FileThumb {
                            id: tile
                            width: FileStripLooks.itemWidth
                            height: FileStripLooks.itemHeight
                            path: item.modelData
                        }
                        Text {
                            objectName: "stripName"
                            width: FileStripLooks.itemWidth
                            textFormat: Text.PlainText
                            text: tile.name
                            font: FileStripLooks.nameFont
                            color: root.Environment.palette.primary
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                    }
                }
                // qmllint enable unqualified
            }
        }
    }

    StyledButton {
        objectName: "stripShowFiles"
        visible: strip.showsFilesChip
        buttonStyle: ButtonKinds.Chip
        text: strip.showFilesText
        onClicked: strip.showAll()
    }
}
