import QtQuick
import HelvaneUI

// One file of the tray as a tile filling its frame, its corners rounded by
// `corner`: a picture file's picture (read at once in a still picture,
// else through the thumbnail cache), or the symbol of its kind on the dark
// grey for another file or a picture that cannot be read. A drag carries
// the file's address out, unless `carries` is off (a card of a fan whose
// holder drags for it).
Item {
    id: root

    property string path
    property real corner: 8
    property bool carries: true
    readonly property bool image: TrayFiles.isImage(path)
    readonly property var stillPicture: image && Environment.isStaticRender ? TrayFiles.readNow(path) : undefined

    Accessible.role: Accessible.Graphic
    Accessible.name: path

    DragHandler {
        id: carry
        enabled: root.carries && !root.Environment.isStaticRender
        target: null
        onActiveChanged: if (active) TrayFiles.carry(root, TrayFiles.dragData(root.path))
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
