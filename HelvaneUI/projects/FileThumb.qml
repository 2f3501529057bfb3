import QtQuick
import HelvaneUI

// One file as a rounded tile of its own size: its thumbnail once the
// platform made one, else the symbol of its extension. A still picture
// asks for no thumbnail.
Item {
    id: root

    property string path
    readonly property string name: thumb.name

    implicitWidth: FileStripLooks.itemWidth
    implicitHeight: FileStripLooks.itemHeight
    Accessible.role: Accessible.Graphic
    Accessible.name: thumb.name

    FileThumbModel {
        id: thumb
        path: root.path
        size: Qt.size(root.width, root.height)
        live: !root.Environment.isStaticRender
    }

    Rectangle {
        anchors.fill: parent
        radius: FileStripLooks.tileRadius
        color: FileStripLooks.tileFill
    }
    FramedPicture {
        objectName: "thumbPicture"
        anchors.fill: parent
        visible: thumb.hasPicture
        picture: thumb.picture
        fills: false
        inset: FileStripLooks.pictureInset
    }
    Symbol {
        objectName: "thumbSymbol"
        anchors.centerIn: parent
        visible: !thumb.hasPicture
        name: thumb.symbol
        size: FileStripLooks.symbolSize
        color: root.Environment.palette.secondary
    }
    Rectangle {
        anchors.fill: parent
        radius: FileStripLooks.tileRadius
        color: "transparent"
        border.width: FileStripLooks.tileStrokeWidth
        border.color: FileStripLooks.tileStroke
    }
}
