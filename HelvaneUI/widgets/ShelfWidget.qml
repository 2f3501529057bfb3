import QtQuick
import HelvaneUI

// What the user keeps on the host's Files shelf: a row of the files'
// thumbnails with their names, scrolling sideways, each opened by a click;
// with an empty shelf a line that says how files get there.
Column {
    id: root

    // The inks of the ground it is drawn on: the window's, or the dark
    // palette's on a board's tile, which is dark in either scheme.
    property palettecolors ink: Environment.palette

    property canvascontext context
    readonly property ShelfModel model: shelf

    spacing: ShelfLooks.spacing

    ShelfModel {
        id: shelf
        objectName: "shelfModel"
        context: root.context
        shown: root.visible
    }

    WidgetTitle {
        ink: root.ink
        text: shelf.heading
        symbol: "tray"
    }
    Text {
        objectName: "shelfEmpty"
        visible: shelf.empty
        width: root.width
        text: shelf.emptyText
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: ShelfLooks.emptyFont
        color: root.ink.secondary
    }
    Flickable {
        objectName: "shelfScroll"
        width: root.width
        height: files.implicitHeight
        clip: true
        interactive: !root.Environment.isStaticRender
        contentWidth: files.implicitWidth
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds

        Row {
            id: files
            spacing: ShelfLooks.fileSpacing

            Repeater {
                model: shelf.files

                // Qt 6.4's linter does not see the ids of the enclosing file
                // inside an inline delegate; they resolve at run time.
                // qmllint disable unqualified
                delegate: FocusableButton {
                    id: file
                    required property var modelData
                    objectName: "shelfFile"
                    readonly property string path: modelData.path
                    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                    implicitWidth: contentItem.implicitWidth
                    implicitHeight: contentItem.implicitHeight
                    Accessible.name: file.modelData.name
                    onClicked: shelf.open(file.path)

                    contentItem: Column {
                        spacing: ShelfLooks.nameSpacing

                        FileThumb {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: ShelfLooks.thumbWidth
                            height: ShelfLooks.thumbHeight
                            path: file.path
                        }
                        Text {
                            objectName: "shelfFileName"
                            width: ShelfLooks.nameWidth
                            horizontalAlignment: Text.AlignHCenter
                            text: file.modelData.name
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            font: ShelfLooks.nameFont
                            color: root.ink.secondary
                        }
                    }
                }
                // qmllint enable unqualified
            }
        }
    }
}
