import QtQuick
import QtMultimedia
import HelvaneUI

// A looping muted video filling its tile (cropped), playing while the tile
// is on screen and paused while it is not (LoopVideo); black until its
// first frame, and black too for a video that cannot be played.
Rectangle {
    id: root

    property url address
    readonly property alias player: loop

    color: MediaBlockLooks.videoFace

    VideoOutput {
        id: output
        objectName: "videoOutput"
        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectCrop
    }
    LoopVideo {
        id: loop
        objectName: "loopVideo"
        anchors.fill: parent
        address: root.address
        videoOutput: output
        live: !root.Environment.isStaticRender
    }
}
