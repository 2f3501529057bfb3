import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import HelvaneUI

// One standard block of a project page under its heading: what runs in the
// project, its files as tiles, its repository line, its connections or the
// results note; plans and log are headings alone. Its controls act through
// the page.
ColumnLayout {
    id: root

    property ProjectPageModel page
    property string name
    readonly property var look: page ? (page.blockLooks[name] ?? ({})) : ({})

    Layout.fillWidth: true
    spacing: ProjectPageLooks.blockSpacing

    Text {
        objectName: "blockHeading"
        textFormat: Text.PlainText
        text: root.look.title ?? ""
        font: ProjectPageLooks.blockHeadingFont
        color: root.Environment.palette.secondary
    }

    // What runs in the project.
    RowLayout {
        visible: root.name === "work" && (root.look.empty ?? false)
        Layout.fillWidth: true
        Text {
            objectName: "noWork"
            textFormat: Text.PlainText
            text: root.look.note ?? ""
            font: ProjectPageLooks.noteFont
            color: root.Environment.palette.secondary
        }
        Item { Layout.fillWidth: true }
        StyledButton {
            objectName: "blockAsk"
            buttonStyle: ButtonKinds.Chip
            text: root.look.askLabel ?? ""
            onClicked: root.page.ask()
        }
    }
    // Qt 6.4's linter does not see the ids of the enclosing file inside an
    // inline delegate; they resolve at run time.
    // qmllint disable unqualified
    Repeater {
        model: root.name === "work" ? (root.look.rows ?? []) : []

        RowLayout {
            id: worker
            required property var modelData
            objectName: "worker:" + modelData.id
            Layout.fillWidth: true
            spacing: ProjectPageLooks.rowSpacing

            ProviderTile {
                provider: worker.modelData.provider
                size: ProjectPageLooks.workerTileSize
                running: worker.modelData.running
            }
            Text {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: worker.modelData.title
                font: ProjectPageLooks.noteFont
                color: root.Environment.palette.primary
                elide: Text.ElideRight
            }
            Text {
                textFormat: Text.PlainText
                text: worker.modelData.phase
                font: ProjectPageLooks.phaseFont
                color: root.Environment.palette.secondary
            }
        }
    }
    // qmllint enable unqualified

    // Its files.
    Row {
        objectName: "readingFolder"
        visible: root.name === "files" && root.look.form === "reading"
        spacing: ProjectPageLooks.labelSpacing
        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: "folder"
            size: ProjectPageLooks.noteFont.pixelSize
            color: root.Environment.palette.secondary
        }
        Text {
            textFormat: Text.PlainText
            text: root.look.note ?? ""
            font: ProjectPageLooks.noteFont
            color: root.Environment.palette.secondary
        }
    }
    Text {
        objectName: "filesNote"
        visible: root.name === "files" && root.look.form === "note"
        textFormat: Text.PlainText
        text: root.look.note ?? ""
        font: ProjectPageLooks.noteFont
        color: root.Environment.palette.secondary
    }
    Flickable {
        objectName: "fileTiles"
        visible: root.name === "files" && root.look.form === "tiles"
        Layout.fillWidth: true
        implicitHeight: tiles.implicitHeight
        contentWidth: tiles.implicitWidth
        flickableDirection: Flickable.HorizontalFlick
        interactive: !Environment.isStaticRender
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Row {
            id: tiles
            spacing: ProjectPageLooks.tileSpacing

            // qmllint disable unqualified
            Repeater {
                model: root.name === "files" ? (root.look.tiles ?? []) : []

                FocusableButton {
                    id: tile
                    required property var modelData
                    objectName: "fileTile:" + modelData.name
                    implicitWidth: tileColumn.implicitWidth
                    implicitHeight: tileColumn.implicitHeight
                    hoverEnabled: !Environment.isStaticRender
                    ToolTip.delay: ProjectPageLooks.tooltipDelay
                    ToolTip.visible: HoverMoves.pointed
                    ToolTip.text: modelData.name
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData.name
                    onClicked: root.page.openFile(modelData.index)

                    Column {
                        id: tileColumn
                        spacing: ProjectPageLooks.cardLineSpacing

                        FileThumb {
                            width: ProjectPageLooks.tileWidth
                            height: ProjectPageLooks.tileHeight
                            path: tile.modelData.path
                        }
                        Text {
                            width: ProjectPageLooks.tileWidth
                            textFormat: Text.PlainText
                            text: tile.modelData.name
                            font: ProjectPageLooks.tileNameFont
                            color: root.Environment.palette.primary
                            maximumLineCount: 1
                            elide: Text.ElideRight
                        }
                    }
                }
            }
            // qmllint enable unqualified
        }
    }

    // Its repository.
    Text {
        objectName: "gitLine"
        visible: root.name === "git"
        Layout.fillWidth: true
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        text: root.look.line ?? ""
        font: ProjectPageLooks.noteFont
        color: (root.look.checking ?? false) ? root.Environment.palette.secondary : root.Environment.palette.primary
    }
    StyledButton {
        objectName: "repositoryStatus"
        visible: root.name === "git" && (root.look.statusLabel ?? "").length > 0
        buttonStyle: ButtonKinds.Chip
        text: root.look.statusLabel ?? ""
        onClicked: root.page.inspectRepository()
    }

    // Its connections.
    Text {
        objectName: "noConnections"
        visible: root.name === "connections" && (root.look.empty ?? false)
        textFormat: Text.PlainText
        text: root.look.note ?? ""
        font: ProjectPageLooks.noteFont
        color: root.Environment.palette.secondary
    }
    // qmllint disable unqualified
    Repeater {
        model: root.name === "connections" ? (root.look.rows ?? []) : []

        RowLayout {
            id: connection
            required property var modelData
            required property int index
            objectName: "connection:" + index
            Layout.fillWidth: true
            spacing: ProjectPageLooks.rowSpacing

            Rectangle {
                objectName: "connectionDot"
                implicitWidth: ProjectPageLooks.connectionDotSize
                implicitHeight: ProjectPageLooks.connectionDotSize
                radius: width / 2
                color: connection.modelData.ok ? root.Environment.palette.success : root.Environment.palette.warning
            }
            Text {
                textFormat: Text.PlainText
                text: connection.modelData.name
                font: ProjectPageLooks.connectionNameFont
                color: root.Environment.palette.primary
            }
            Text {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: connection.modelData.detail
                font: ProjectPageLooks.phaseFont
                color: root.Environment.palette.secondary
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }
    }
    // qmllint enable unqualified

    // Its results.
    Text {
        objectName: "resultsNote"
        visible: root.name === "results"
        textFormat: Text.PlainText
        text: root.look.note ?? ""
        font: ProjectPageLooks.noteFont
        color: root.Environment.palette.secondary
    }
}
