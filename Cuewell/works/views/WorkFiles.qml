import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import HelvaneUI
import Cuewell

// The documents section of the work editor: the header with its two ways of
// adding, then either the folder panel or the asking line, the archive
// status line and the list of the work's documents.
ColumnLayout {
    id: root

    required property WorkEditorModel editor

    spacing: WorkLook.sectionSpacing

    RowLayout {
        Layout.fillWidth: true
        spacing: WorkLook.fieldSpacing

        AppText {
            text: root.editor.filesTitle
            size: WorkLook.titleFont
            font.weight: Font.DemiBold
        }
        AppText {
            text: root.editor.filesKinds
            size: WorkLook.smallFont
            color: Look.faint
        }
        Item { Layout.fillWidth: true }
        AppButton {
            objectName: "addFiles"
            buttonStyle: AppButtonKinds.Secondary
            text: root.editor.addFiles
            onClicked: root.editor.chooseFiles()
        }
        AppButton {
            objectName: "fromFolder"
            buttonStyle: AppButtonKinds.Secondary
            text: root.editor.fromFolder
            onClicked: root.editor.chooseFolder()
        }
    }

    WorkFolderPanel {
        objectName: "folderPanel"
        visible: opacity > 0
        opacity: root.editor.folders.on ? 1 : 0
        Layout.fillWidth: true
        Layout.fillHeight: root.editor.folders.on
        folders: root.editor.folders
        Behavior on opacity {
            enabled: !root.Environment.isStaticRender
            NumberAnimation { duration: Look.spring.duration }
        }
    }

    WorkAsking {
        objectName: "asking"
        visible: !root.editor.folders.on
        Layout.fillWidth: true
        folders: root.editor.folders
    }

    RowLayout {
        objectName: "statusLine"
        visible: !root.editor.folders.on && root.editor.statusShown
        Layout.fillWidth: true
        spacing: WorkLook.statusSpacing

        Spinner {
            visible: root.editor.opening
            implicitWidth: WorkLook.smallFont
            implicitHeight: WorkLook.smallFont
        }
        AppText {
            objectName: "status"
            Layout.fillWidth: true
            text: root.editor.status
            size: WorkLook.smallFont
            color: root.editor.statusBad ? Look.warn : Look.soft
            wraps: true
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }

    Item {
        objectName: "fileList"
        visible: !root.editor.folders.on
        Layout.fillWidth: true
        Layout.fillHeight: true

        Rectangle {
            anchors.fill: parent
            visible: root.editor.hasFiles
            radius: WorkLook.listRadius
            color: "transparent"
            border.width: 1
            border.color: root.editor.over ? Look.good : Look.stroke
        }
        Shape {
            id: dashed
            objectName: "dashedBorder"
            anchors.fill: parent
            visible: !root.editor.hasFiles
            readonly property real r: WorkLook.listRadius
            ShapePath {
                fillColor: "transparent"
                strokeColor: root.editor.over ? Look.good : Look.stroke
                strokeWidth: 1
                strokeStyle: ShapePath.DashLine
                dashPattern: [WorkLook.dash, WorkLook.gap]
                startX: dashed.r; startY: 0.5
                PathLine { x: dashed.width - dashed.r; y: 0.5 }
                PathArc { x: dashed.width - 0.5; y: dashed.r; radiusX: dashed.r; radiusY: dashed.r }
                PathLine { x: dashed.width - 0.5; y: dashed.height - dashed.r }
                PathArc { x: dashed.width - dashed.r; y: dashed.height - 0.5; radiusX: dashed.r; radiusY: dashed.r }
                PathLine { x: dashed.r; y: dashed.height - 0.5 }
                PathArc { x: 0.5; y: dashed.height - dashed.r; radiusX: dashed.r; radiusY: dashed.r }
                PathLine { x: 0.5; y: dashed.r }
                PathArc { x: dashed.r; y: 0.5; radiusX: dashed.r; radiusY: dashed.r }
            }
        }

        AdaptiveScroll {
            anchors.fill: parent
            anchors.margins: WorkLook.listSpacing

            // Each row stands at its place from the moment it is made: one
            // that comes in never passes under the pointer on its way.
            Item {
                width: parent ? parent.width : 0
                height: fileRows.count * (WorkLook.rowHeight + WorkLook.listSpacing)

                Repeater {
                    id: fileRows
                    // Keyed by path: an import that lists documents one after
                    // another inserts and changes rows one by one, so the rows
                    // already drawn keep their items (and the pointer's hover).
                    model: KeyedRows {
                        key: "path"
                        values: root.editor.rows
                    }

                    // Qt 6.4's linter does not see the ids of the enclosing file
                    // inside an inline delegate; they resolve at run time.
                    // qmllint disable unqualified
                    delegate: Rectangle {
                        id: row
                        required property var value
                        required property int index

                        objectName: "fileRow"
                        y: index * (WorkLook.rowHeight + WorkLook.listSpacing)
                        width: parent ? parent.width : 0
                        height: WorkLook.rowHeight + WorkLook.listSpacing
                        color: "transparent"

                        Rectangle {
                            anchors.fill: parent
                            anchors.bottomMargin: WorkLook.listSpacing
                            radius: WorkLook.rowRadius
                            color: WorkLook.rowFill

                            RowLayout {
                                anchors.fill: parent
                                anchors.leftMargin: WorkLook.rowPadding
                                anchors.rightMargin: WorkLook.rowPadding
                                spacing: WorkLook.rowSpacing

                                FileIcon {
                                    objectName: "fileIcon"
                                    path: row.value.path
                                    modified: row.value.modified
                                    implicitWidth: WorkLook.icon
                                    implicitHeight: WorkLook.icon
                                }
                                AppText {
                                    objectName: "fileName"
                                    Layout.fillWidth: true
                                    // The layout hands out whole points: rounded up, a text that
                                    // fits is never shortened.
                                    Layout.maximumWidth: Math.ceil(implicitWidth)
                                    text: row.value.name
                                    size: WorkLook.titleFont
                                    color: row.value.readable ? Look.text : Look.warn
                                    elide: Text.ElideMiddle
                                }
                                AppText {
                                    objectName: "fileNote"
                                    visible: text.length > 0
                                    text: row.value.note
                                    size: WorkLook.noteFont
                                    color: row.value.warns ? Look.warn : Look.soft
                                }
                                Item { Layout.fillWidth: true }
                                Item {
                                    implicitWidth: WorkLook.removeSize
                                    implicitHeight: WorkLook.removeSize
                                    Symbol {
                                        anchors.centerIn: parent
                                        name: "xmark"
                                        size: WorkLook.removeSymbol
                                        color: remove.HoverMoves.pointed ? Look.soft : Look.faint
                                    }
                                    MouseArea {
                                        id: remove
                                        objectName: "removeFile"
                                        anchors.fill: parent
                                        hoverEnabled: true
                                        Accessible.role: Accessible.Button
                                        Accessible.name: row.value.removeName
                                        Accessible.onPressAction: root.editor.removeFile(row.value.path)
                                        onClicked: root.editor.removeFile(row.value.path)
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        AppText {
            objectName: "dropHint"
            anchors.centerIn: parent
            visible: !root.editor.hasFiles
            text: root.editor.hint
            size: WorkLook.titleFont
            color: root.editor.over ? Look.text : Look.faint
        }
    }
}
