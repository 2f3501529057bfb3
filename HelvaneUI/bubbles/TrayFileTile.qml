import QtQuick
import HelvaneUI

// One file of the tray as a tile filling its frame, its corners rounded by
// `corner`: a picture file's picture (read at once in a still picture,
// else through the thumbnail cache), or the symbol of its kind on the dark
// grey for another file or a picture that cannot be read. A drag carries
// the file's address out.
Item {
    id: root

    property string path
    property real corner: 8
    readonly property bool image: TrayFiles.isImage(path)
    readonly property var stillPicture: image && Environment.isStaticRender ? TrayFiles.readNow(path) : undefined

    Accessible.role: Accessible.Graphic
    Accessible.name: path

    Drag.dragType: Drag.Automatic
    Drag.supportedActions: Qt.CopyAction
    Drag.mimeData: TrayFiles.dragData(root.path)
    Drag.active: carry.active

    DragHandler {
        id: carry
        enabled: !root.Environment.isStaticRender
        target: null
    }

    Rectangle {
        anchors.fill: parent
        radius: root.corner
        color: TrayLooks.tileFill
    }
    FramedPicture {
        objectName: "trayPicture"
        anchors.fill: parent
        visible: root.stillPicture !== undefined
        picture: root.stillPicture
        cornerRadius: root.corner
    }
    RoundedClip {
        objectName: "trayCachedThumb"
        anchors.fill: parent
        visible: root.image && root.stillPicture === undefined
        radius: root.corner
        CachedThumb {
            anchors.fill: parent
            path: parent.visible ? root.path : ""
            missing: kindSymbol
        }
    }
    // An inline component: Qt 6.4's linter does not see the root's id
    // there; it resolves at run time.
    // qmllint disable unqualified
    Component {
        id: kindSymbol
        Item {
            Symbol {
                anchors.centerIn: parent
                name: TrayFiles.icon(root.path)
                size: TrayLooks.symbolSize
                color: TrayLooks.symbolColor
            }
        }
    }
    // qmllint enable unqualified
    Symbol {
        objectName: "traySymbol"
        anchors.centerIn: parent
        visible: !root.image
        name: TrayFiles.icon(root.path)
        size: TrayLooks.symbolSize
        color: TrayLooks.symbolColor
    }
}
