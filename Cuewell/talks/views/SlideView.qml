pragma ComponentBehavior: Bound

import QtQuick
import HelvaneUI
import Cuewell

// One slide: its plate with the pieces over it in their places, each
// coming in its own way, zoomed up to a part of it, centred in its room.
Item {
    id: root

    // The stage model whose drawing of `slide` this draws, and that
    // drawing (a stagedrawing); nothing draws nothing.
    property StageModel stage
    property var drawing
    // The leaving slide shows its whole picture and no pieces.
    property bool whole: false
    property int slide: 0
    property var waiting: []
    property var how: ({})
    property rect closer
    property size room
    property bool bars: true
    property motion closerMotion
    property motion waitingMotion

    readonly property size fitted: root.drawing ? StageLook.fitIn(root.drawing.size, root.room) : Qt.size(0, 0)
    readonly property var zoom: StageLook.zoomOf(root.closer, root.fitted)
    property real zoomScale: root.zoom.scale
    property real zoomX: root.zoom.x
    property real zoomY: root.zoom.y

    width: root.room.width
    height: root.room.height

    Behavior on zoomScale {
        enabled: root.closerMotion.animated
        NumberAnimation { duration: root.closerMotion.duration; easing: root.closerMotion.easing }
    }
    Behavior on zoomX {
        enabled: root.closerMotion.animated
        NumberAnimation { duration: root.closerMotion.duration; easing: root.closerMotion.easing }
    }
    Behavior on zoomY {
        enabled: root.closerMotion.animated
        NumberAnimation { duration: root.closerMotion.duration; easing: root.closerMotion.easing }
    }

    Rectangle {
        anchors.fill: parent
        color: StageLook.ground
        visible: root.bars
    }

    Item {
        id: page

        width: root.fitted.width
        height: root.fitted.height
        anchors.centerIn: parent
        clip: true
        transform: [
            Scale {
                origin.x: page.width / 2
                origin.y: page.height / 2
                xScale: root.zoomScale
                yScale: root.zoomScale
            },
            Translate { x: root.zoomX; y: root.zoomY }
        ]

        SlidePicture {
            anchors.fill: parent
            stage: root.stage
            slide: root.slide
            part: root.whole ? SlidePicture.Whole : SlidePicture.Plate
        }

        Repeater {
            model: root.drawing && !root.whole ? root.drawing.parts : []

            delegate: Item {
                id: piece

                required property var modelData
                readonly property rect place: piece.modelData.rect
                property real away: StageLook.awayOf(root.waiting, piece.modelData.number)
                readonly property var look: StageLook.pieceAt(
                    StageLook.comingOf(root.how, root.slide, piece.modelData.number), piece.away, page.height)

                x: page.width * piece.place.x
                y: page.height * piece.place.y
                width: page.width * piece.place.width
                height: page.height * piece.place.height
                opacity: piece.look.opacity
                transform: [
                    Scale {
                        origin.x: piece.width / 2
                        origin.y: piece.height / 2
                        xScale: piece.look.scale
                        yScale: piece.look.scale
                    },
                    Translate { y: piece.look.drop }
                ]

                Behavior on away {
                    enabled: root.waitingMotion.animated
                    NumberAnimation { duration: root.waitingMotion.duration; easing: root.waitingMotion.easing }
                }

                // The part of the piece that shows: from its left edge for
                // a wipe, from its bottom for one coming up.
                Item {
                    anchors.left: parent.left
                    anchors.bottom: parent.bottom
                    width: piece.width * piece.look.shownWidth
                    height: piece.height * piece.look.shownHeight
                    clip: true

                    SlidePicture {
                        anchors.left: parent.left
                        anchors.bottom: parent.bottom
                        width: piece.width
                        height: piece.height
                        stage: root.stage
                        slide: root.slide
                        part: piece.modelData.number
                    }
                }
            }
        }
    }
}
