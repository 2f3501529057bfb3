import QtQuick
import HelvaneUI

// The seek bar of the now-playing widget: the played part of the track and
// the elapsed and remaining times. A press or a drag anywhere on the 12-point
// track follows the pointer; the player is told where only when it ends.
Column {
    id: root

    // The inks of the ground it is drawn on: the window's, or the dark
    // palette's on a board's tile, which is dark in either scheme.
    property palettecolors ink: Environment.palette

    property NowPlayingModel model: null
    readonly property bool dragging: model !== null && model.dragging
    readonly property bool still: Environment.reduceMotion || Environment.isStaticRender

    spacing: NowPlayingLooks.barSpacing

    Item {
        id: track
        objectName: "seekTrack"
        width: root.width
        height: NowPlayingLooks.trackHeight

        Rectangle {
            id: groove
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: NowPlayingLooks.barHeight(root.dragging)
            radius: height / 2
            color: NowPlayingLooks.groove
            Behavior on height {
                NumberAnimation {
                    readonly property motion thickness: NowPlayingLooks.barThickness(root.still)
                    duration: thickness.duration
                    easing: thickness.easing
                }
            }
            Rectangle {
                objectName: "seekPlayed"
                width: NowPlayingLooks.playedWidth(root.model ? root.model.seekFill : 0, groove.width)
                height: parent.height
                radius: height / 2
                color: NowPlayingLooks.played
            }
        }
        MouseArea {
            anchors.fill: parent
            enabled: root.model !== null && !root.Environment.isStaticRender
            preventStealing: true
            onPressed: mouse => root.model.dragTo(mouse.x, width)
            onPositionChanged: mouse => root.model.dragTo(mouse.x, width)
            onReleased: root.model.endDrag()
            onCanceled: root.model.cancelDrag()
        }
    }
    Item {
        width: root.width
        height: elapsed.implicitHeight
        Text {
            id: elapsed
            objectName: "seekElapsed"
            text: root.model ? root.model.elapsedText : ""
            textFormat: Text.PlainText
            font: NowPlayingLooks.timeFont
            color: root.ink.muted
        }
        Text {
            objectName: "seekRemaining"
            anchors.right: parent.right
            text: root.model ? root.model.remainingText : ""
            textFormat: Text.PlainText
            font: NowPlayingLooks.timeFont
            color: root.ink.muted
        }
    }
}
