pragma ComponentBehavior: Bound

import QtQuick
import Cuewell

// The stage: black, the leaving slide and the slide on stage, moved by the
// change of slides as the slide's entry says. Without a model it is black.
Item {
    id: root

    property StageModel model: null

    width: root.model ? root.model.size.width : 0
    height: root.model ? root.model.size.height : 0
    clip: true

    Rectangle {
        anchors.fill: parent
        color: StageLook.ground
    }

    // The slides, once there is a model to draw.
    Repeater {
        model: root.model ? 1 : 0

        delegate: Item {
            id: shown

            objectName: "stageShown"
            width: root.width
            height: root.height
            readonly property StageModel model: root.model
            readonly property bool plain: shown.model.reduceMotion || shown.model.enter === StageLook.Fade
            property real into: shown.model.into
            readonly property var look: StageLook.transitionAt(shown.model.enter, shown.plain, shown.into,
                                                               shown.model.forward, shown.model.size.width)

            Behavior on into {
                enabled: shown.model.intoMotion.animated
                NumberAnimation { duration: shown.model.intoMotion.duration; easing: shown.model.intoMotion.easing }
            }

            // The leaving slide, made again for each slide that leaves.
            Repeater {
                model: shown.model.leaving >= 0 ? [shown.model.leaving] : []

                delegate: Item {
                    id: leaving

                    required property int modelData
                    readonly property var drawing: shown.model.slides[leaving.modelData]

                    width: shown.width
                    height: shown.height
                    visible: leaving.drawing !== undefined
                    opacity: shown.look.leavingOpacity
                    layer.enabled: shown.look.leavingWhole && GraphicsInfo.api !== GraphicsInfo.Software
                    transform: [
                        Scale {
                            origin.x: leaving.width / 2
                            origin.y: leaving.height / 2
                            xScale: shown.look.leavingScale
                            yScale: shown.look.leavingScale
                        },
                        Translate { x: shown.look.leavingOffset }
                    ]

                    SlideView {
                        stage: shown.model
                        drawing: leaving.drawing
                        whole: true
                        slide: leaving.modelData
                        closer: shown.model.leavingCloser
                        room: shown.model.size
                        bars: true
                    }

                    Rectangle {
                        anchors.fill: parent
                        color: StageLook.ground
                        opacity: shown.look.leavingDim
                    }
                }
            }

            // The slide on stage, made again for each slide that comes.
            Repeater {
                model: [shown.model.slide]

                delegate: Item {
                    id: coming

                    required property int modelData
                    readonly property var drawing: shown.model.slides[coming.modelData]

                    width: shown.width
                    height: shown.height
                    visible: coming.drawing !== undefined
                    opacity: shown.look.comingOpacity
                    layer.enabled: shown.look.comingWhole && GraphicsInfo.api !== GraphicsInfo.Software
                    transform: [
                        Scale {
                            origin.x: coming.width / 2
                            origin.y: coming.height / 2
                            xScale: shown.look.comingScale
                            yScale: shown.look.comingScale
                        },
                        Translate { x: shown.look.comingOffset }
                    ]

                    SlideView {
                        stage: shown.model
                        drawing: coming.drawing
                        slide: coming.modelData
                        waiting: shown.model.waiting
                        how: shown.model.how
                        closer: shown.model.closer
                        room: shown.model.size
                        bars: shown.look.comingBars
                        closerMotion: shown.model.closerMotion
                        waitingMotion: shown.model.waitingMotion
                    }
                }
            }
        }
    }
}
