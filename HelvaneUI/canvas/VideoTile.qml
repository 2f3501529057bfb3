import QtQuick
import QtMultimedia
import HelvaneUI

// A looping muted video filling its tile (cropped), playing while the tile
// is on screen and paused while it is not (LoopVideo); black until its
// first frame. A video that cannot be played says why over the black face,
// under a warning mark.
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
        visible: loop.problem.length === 0
    }
    LoopVideo {
        id: loop
        objectName: "loopVideo"
        anchors.fill: parent
        address: root.address
        videoOutput: output
        live: !root.Environment.isStaticRender
    }
    Column {
        objectName: "videoProblem"
        visible: loop.problem.length > 0
        anchors.centerIn: parent
        width: root.width - 2 * MediaBlockLooks.placeholderPadding
        spacing: MediaBlockLooks.placeholderSpacing
        Symbol {
            anchors.horizontalCenter: parent.horizontalCenter
            name: MediaBlockLooks.videoProblemSymbol
            size: MediaBlockLooks.videoProblemSymbolSize
            color: MediaBlockLooks.videoProblemColour
        }
        Text {
            objectName: "videoProblemText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: loop.problem
            font: MediaBlockLooks.videoProblemFont
            color: MediaBlockLooks.videoProblemColour
            wrapMode: Text.Wrap
            maximumLineCount: MediaBlockLooks.videoProblemLines
            elide: Text.ElideRight
        }
    }
}
