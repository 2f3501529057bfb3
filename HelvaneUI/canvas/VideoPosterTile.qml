import QtQuick
import HelvaneUI

// The still face of a video: its frame at 0.5 s filling the tile (none for
// a file outside the allowed folders, a web address or a file that gives
// no frame) on black, under the play symbol.
Rectangle {
    id: root

    property string path

    color: MediaBlockLooks.videoFace

    CachedThumb {
        objectName: "videoPoster"
        anchors.fill: parent
        visible: root.path.length > 0
        path: root.path
        poster: true
    }
    SoftShadow {
        anchors.fill: play
        color: MediaBlockLooks.playShadow
        blur: MediaBlockLooks.playShadowBlur
        radius: width / 2
    }
    Symbol {
        id: play
        objectName: "videoPlaySymbol"
        anchors.centerIn: parent
        name: MediaBlockLooks.playSymbol
        size: MediaBlockLooks.playSize
        color: MediaBlockLooks.playColour
    }
}
