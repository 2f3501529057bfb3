import QtQuick
import HelvaneUI

// One file of an opened result: its preview (the picture of an image, a
// symbol for a video, a PDF or anything else) over its name. A click asks
// the host to open it; dragging it out carries the file.
FocusableButton {
    id: root

    // {path, name, preview, symbol} of `LiveResultsPage.opened.files`.
    required property var modelData
    property LiveResultsPage page: null

    readonly property var fonts: RoutePageLooks.fonts.results

    ringRadius: 10
    objectName: "resultFile"
    implicitHeight: column.implicitHeight
    Accessible.role: Accessible.Button
    Accessible.name: modelData.name
    onClicked: page.openFile(modelData.path)

    Drag.dragType: Drag.Automatic
    Drag.supportedActions: Qt.CopyAction
    Drag.mimeData: page ? page.dragData(modelData.path) : ({})
    Drag.active: drag.active

    DragHandler {
        id: drag
        objectName: "resultFileDrag"
        enabled: !root.Environment.isStaticRender
        target: null
    }
    background: Item {}
    contentItem: Item {}

    Column {
        id: column
        width: root.width
        spacing: 4

        Rectangle {
            objectName: "resultFilePreview"
            width: root.width
            height: 84
            radius: 10
            color: RoutePageLooks.previewFill
            clip: true

            Loader {
                anchors.fill: parent
                active: root.modelData.preview === "image"
                // Qt 6.4's linter does not see the ids of the enclosing file
                // inside an inline component; they resolve at run time.
                // qmllint disable unqualified
                sourceComponent: CachedThumb {
                    path: root.modelData.path
                }
                // qmllint enable unqualified
            }
            Symbol {
                objectName: "resultFileSymbol"
                anchors.centerIn: parent
                visible: root.modelData.preview !== "image"
                name: root.modelData.symbol
                size: root.fonts.fileSymbol.pixelSize
                color: root.Environment.palette.secondary
            }
        }
        Text {
            objectName: "resultFileName"
            width: root.width
            textFormat: Text.PlainText
            text: root.modelData.name
            font: root.fonts.fileName
            color: root.Environment.palette.secondary
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
}
