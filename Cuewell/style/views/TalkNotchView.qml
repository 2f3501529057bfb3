import QtQuick
import QtQuick.Shapes
import HelvaneUI
import Cuewell

// The talk notch: a black outline grown out of the housing (or an island
// under the top of the screen) that offers to learn how the user talks and
// then shows where that lives; folded out of the way, a single line opens
// it again. Every size comes from the panel's model.
Item {
    id: root

    required property TalkNotchViewModel model
    readonly property bool moves: !root.Environment.isStaticRender

    Item {
        id: shape
        objectName: "talkNotchShape"
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.model.shapeWidth
        height: root.model.shapeHeight
        clip: true

        Behavior on width {
            enabled: root.moves && root.model.shapeMotion.animated
            NumberAnimation { duration: root.model.shapeMotion.duration; easing: root.model.shapeMotion.easing }
        }
        Behavior on height {
            enabled: root.moves && root.model.shapeMotion.animated
            NumberAnimation { duration: root.model.shapeMotion.duration; easing: root.model.shapeMotion.easing }
        }

        PanelOutline {
            id: outline
            objectName: "outline"
            anchors.fill: parent
            island: root.model.island
            stripRound: root.model.outlineRound
        }

        SmoothShape {
            anchors.fill: parent
            ShapePath {
                fillColor: root.model.face
                strokeColor: "transparent"
                PathPolyline { path: outline.points }
            }
        }

        SmoothShape {
            anchors.fill: parent
            visible: root.model.island
            ShapePath {
                fillColor: "transparent"
                strokeColor: root.model.islandEdge
                strokeWidth: 1
                PathPolyline { path: outline.points }
            }
        }

        Item {
            id: content
            objectName: "talkNotchContent"
            anchors.horizontalCenter: parent.horizontalCenter
            y: root.model.contentTop
            width: root.model.onPlace ? root.model.placeWidth : root.model.talkWidth
            height: root.model.onPlace ? root.model.placeHeight : root.model.talkHeight
            opacity: root.model.contentShown ? 1 : 0
            enabled: root.model.contentShown
            visible: opacity > 0

            Behavior on opacity {
                enabled: root.moves
                NumberAnimation { duration: root.model.contentMotion.duration
                                  easing: root.model.contentMotion.easing }
            }

            TalkNotchPage {
                objectName: "offerPage"
                model: root.model
                page: 0
                shown: !root.model.onPlace
                width: root.model.talkWidth
                height: root.model.talkHeight

                Column {
                    width: parent.width
                    spacing: 16

                    Column {
                        width: parent.width
                        spacing: 5

                        Item {
                            width: parent.width
                            height: Math.max(offerTitle.implicitHeight, offerVoice.implicitHeight)

                            AppText {
                                id: offerTitle
                                objectName: "offerTitle"
                                anchors.verticalCenter: parent.verticalCenter
                                text: root.model.offerTitle
                                size: 21
                                font.weight: Font.Bold
                                color: Look.text
                            }
                            VoiceButton {
                                id: offerVoice
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                narrator: root.model.narrator
                                trouble: root.model.voiceTrouble
                            }
                        }

                        AppText {
                            width: parent.width
                            wraps: true
                            text: root.model.offerLine
                            size: 13
                            color: Look.soft
                        }
                    }

                    TalkView {
                        width: parent.width
                        talk: root.model.talk
                    }

                    Item {
                        objectName: "offerFooter"
                        width: parent.width
                        height: 36
                        enabled: root.model.footerEnabled
                        opacity: root.model.footerEnabled ? 1 : 0.4

                        AppText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.model.anyTime
                            size: 12
                            color: Look.faint
                        }
                        AppButton {
                            objectName: "goOn"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            buttonStyle: root.model.learned ? AppButtonKinds.Primary : AppButtonKinds.Secondary
                            text: root.model.goOnText
                            onClicked: root.model.place()
                        }
                    }
                }
            }

            TalkNotchPage {
                objectName: "placePage"
                model: root.model
                page: 1
                shown: root.model.onPlace
                width: root.model.placeWidth
                height: root.model.placeHeight

                Loader {
                    width: parent.width
                    active: root.model.onPlace
                    // qmllint disable unqualified
                    sourceComponent: Component {
                        PlacePage {
                            model: root.model
                        }
                    }
                    // qmllint enable unqualified
                }
            }
        }

        MouseArea {
            id: pill
            objectName: "talkNotchPill"
            y: root.model.pillTop
            width: parent.width
            height: 32
            visible: opacity > 0
            enabled: root.model.folded
            opacity: root.model.folded ? 1 : 0
            onClicked: root.model.unfold()
            Accessible.role: Accessible.Button
            Accessible.name: root.model.waiting
            Accessible.onPressAction: root.model.unfold()

            Behavior on opacity {
                enabled: root.moves
                SequentialAnimation {
                    PauseAnimation { duration: root.model.pillMotion.delay }
                    NumberAnimation { duration: root.model.pillMotion.duration; easing: root.model.pillMotion.easing }
                }
            }

            Row {
                anchors.centerIn: parent
                spacing: 7

                AppText {
                    objectName: "pillText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.model.waiting
                    size: 12
                    font.weight: Font.DemiBold
                    color: Look.text
                }
                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "chevron.down"
                    size: 9
                    color: Look.faint
                }
            }
        }

        // Where no shader clips the panel to its outline, whatever reaches
        // past the outline's curves is cleared.
        OutlineCut {
            anchors.fill: parent
            outline: outline.points
        }
    }
}
