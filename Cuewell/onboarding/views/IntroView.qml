import QtQuick
import QtQuick.Shapes
import HelvaneUI
import Cuewell

// The narrated introduction in its panel: a black shape that grows out of
// the housing, the hand-written greeting, the question whether to go on
// with sound, the rows of the spoken greeting with the word being spoken
// lit, the voice bars and Skip, and the voice button in the corner.
Item {
    id: root

    required property IntroViewModel model
    readonly property bool moves: !root.Environment.isStaticRender

    Binding {
        target: root.model
        property: "staticRender"
        value: root.Environment.isStaticRender
    }

    Item {
        id: shape
        objectName: "introShape"
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.model.shapeWidth
        height: root.model.shapeHeight
        clip: true

        Behavior on width {
            enabled: root.moves
            NumberAnimation { duration: root.model.shapeMotion.duration; easing: root.model.shapeMotion.easing }
        }
        Behavior on height {
            enabled: root.moves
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
            objectName: "introContent"
            x: (shape.width - width) / 2
            width: root.model.panelWidth
            height: root.model.panelHeight
            opacity: root.model.contentShown ? 1 : 0

            Behavior on opacity {
                enabled: root.moves
                NumberAnimation { duration: root.model.contentMotion.duration
                                  easing: root.model.contentMotion.easing }
            }

            Column {
                id: column
                x: root.model.sidePadding
                y: root.model.contentTop
                width: content.width - 2 * root.model.sidePadding
                height: content.height - root.model.contentTop - root.model.bottomPadding

                Item {
                    width: 1
                    height: root.model.helloSpace
                    Behavior on height {
                        enabled: root.moves
                        NumberAnimation { duration: root.model.liftMotion.duration; easing: root.model.liftMotion.easing }
                    }
                }

                Item {
                    id: helloBox
                    objectName: "introHello"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: root.model.helloSize.width
                    height: root.model.helloSize.height
                    opacity: root.model.finished ? 0 : 1

                    Behavior on width {
                        enabled: root.moves
                        NumberAnimation { duration: root.model.liftMotion.duration; easing: root.model.liftMotion.easing }
                    }
                    Behavior on height {
                        enabled: root.moves
                        NumberAnimation { duration: root.model.liftMotion.duration; easing: root.model.liftMotion.easing }
                    }
                    Behavior on opacity {
                        enabled: root.moves
                        NumberAnimation { duration: root.model.fadeMotion.duration; easing: root.model.fadeMotion.easing }
                    }

                    Loader {
                        id: lettering
                        anchors.fill: parent
                        active: root.model.helloShown
                        sourceComponent: Component {
                            HelloLettering {
                                replayToken: 0
                            }
                        }
                        onLoaded: {
                            if (root.moves) {
                                letteringFade.restart()
                            }
                        }
                    }

                    NumberAnimation {
                        id: letteringFade
                        target: lettering
                        property: "opacity"
                        from: 0
                        to: 1
                        duration: root.model.fadeMotion.duration
                        easing: root.model.fadeMotion.easing
                    }
                }

                Item {
                    id: rowsArea
                    objectName: "introRows"
                    width: parent.width
                    height: column.height - root.model.helloSpace - helloBox.height - bottomRow.height
                    clip: true
                    opacity: root.model.readingShown ? 1 : 0
                    transform: Translate {
                        y: root.model.readingDrop
                        Behavior on y {
                            enabled: root.moves
                            NumberAnimation { duration: root.model.questionMotion.duration
                                              easing: root.model.questionMotion.easing }
                        }
                    }

                    Behavior on opacity {
                        enabled: root.moves
                        NumberAnimation { duration: root.model.fadeMotion.duration; easing: root.model.fadeMotion.easing }
                    }

                    Column {
                        id: rowList
                        width: parent.width
                        y: root.model.rowsOffset

                        Behavior on y {
                            enabled: root.moves
                            NumberAnimation { duration: root.model.rowMotion.duration; easing: root.model.rowMotion.easing }
                        }

                        Repeater {
                            model: root.model.rows

                            // Qt 6.4's linter does not see the ids of the enclosing file inside an
                            // inline delegate; they resolve at run time.
                            // qmllint disable unqualified
                            Item {
                                id: rowItem
                                required property int index
                                required property var modelData

                                objectName: "introRow" + index
                                width: rowList.width
                                height: root.model.rowHeight
                                scale: root.model.rowScale(index, root.model.currentRow)
                                opacity: root.model.rowOpacity(index, root.model.currentRow)

                                Behavior on scale {
                                    enabled: root.moves
                                    NumberAnimation { duration: root.model.rowMotion.duration
                                                      easing: root.model.rowMotion.easing }
                                }
                                Behavior on opacity {
                                    enabled: root.moves
                                    NumberAnimation { duration: root.model.rowMotion.duration
                                                      easing: root.model.rowMotion.easing }
                                }

                                Row {
                                    id: words
                                    anchors.centerIn: parent
                                    spacing: 7
                                    // One line: shrunk down to three quarters to fit.
                                    scale: Math.max(0.75, Math.min(1, rowItem.width / Math.max(1, implicitWidth)))

                                    Repeater {
                                        model: rowItem.modelData

                                        AppText {
                                            required property int index
                                            required property string modelData

                                            objectName: "introWord" + rowItem.index + "_" + index
                                            text: modelData
                                            size: 28
                                            font.weight: Font.Bold
                                            color: root.model.wordInk(rowItem.index, index, root.model.currentRow,
                                                                          root.model.said, root.model.voice)

                                            Behavior on color {
                                                enabled: root.moves
                                                ColorAnimation { duration: root.model.wordMotion.duration
                                                                 easing: root.model.wordMotion.easing }
                                            }
                                        }
                                    }
                                }
                            }
                            // qmllint enable unqualified
                        }
                    }

                    // The rows fade out towards the top and the bottom of
                    // their area, into the shape's black.
                    Rectangle {
                        width: parent.width
                        height: root.model.rowsTopRoom
                        gradient: Gradient {
                            GradientStop { position: 0; color: root.model.face }
                            GradientStop { position: 1; color: "transparent" }
                        }
                    }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: root.model.rowsBottomFade
                        gradient: Gradient {
                            GradientStop { position: 0; color: "transparent" }
                            GradientStop { position: 1; color: root.model.face }
                        }
                    }
                }

                Item {
                    id: bottomRow
                    objectName: "introBottom"
                    width: parent.width
                    height: 18
                    opacity: root.model.readingShown ? 1 : 0

                    Behavior on opacity {
                        enabled: root.moves
                        NumberAnimation { duration: root.model.fadeMotion.duration; easing: root.model.fadeMotion.easing }
                    }

                    VoiceBars {
                        objectName: "voiceBars"
                        anchors.verticalCenter: parent.verticalCenter
                        active: root.model.barsActive
                    }

                    IntroQuietButton {
                        objectName: "introReadingSkip"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.model.skipText
                        ink: root.model.quietInk
                        enabled: root.model.readingShown
                        onClicked: root.model.skip()
                    }
                }
            }

            Column {
                id: question
                objectName: "introQuestion"
                x: root.model.sidePadding
                y: root.model.contentTop + root.model.questionTop + (root.model.asking ? 0 : 10)
                width: column.width
                visible: opacity > 0
                opacity: root.model.asking ? 1 : 0

                Behavior on y {
                    enabled: root.moves
                    NumberAnimation { duration: root.model.questionMotion.duration
                                      easing: root.model.questionMotion.easing }
                }
                Behavior on opacity {
                    enabled: root.moves
                    NumberAnimation { duration: root.model.questionMotion.duration
                                      easing: root.model.questionMotion.easing }
                }

                AppText {
                    objectName: "introTitle"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.model.title
                    size: 22
                    font.weight: Font.Bold
                    color: root.model.ink
                }

                Item { width: 1; height: 7 }

                AppText {
                    id: subline
                    objectName: "introSubline"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wraps: true
                    text: root.model.subline
                    size: 13
                    font.weight: Font.Medium
                    color: root.model.sublineInk

                    onTextChanged: {
                        if (root.moves) {
                            sublineFade.restart()
                        }
                    }

                    NumberAnimation {
                        id: sublineFade
                        target: subline
                        property: "opacity"
                        from: 0
                        to: 1
                        duration: root.model.voiceMotion.duration
                        easing: root.model.voiceMotion.easing
                    }
                }

                Item { width: 1; height: 22 }

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 10

                    IntroAnswerButton {
                        objectName: "introWithSound"
                        buttonStyle: AppButtonKinds.Primary
                        symbol: root.model.primarySymbol
                        text: root.model.primaryText
                        enabled: root.model.asking
                        onClicked: root.model.begin(true)
                    }

                    IntroAnswerButton {
                        objectName: "introJustRead"
                        buttonStyle: AppButtonKinds.Secondary
                        symbol: "text.alignleft"
                        text: root.model.readText
                        enabled: root.model.asking
                        onClicked: root.model.begin(false)
                    }
                }

                Item { width: 1; height: 16 }

                IntroQuietButton {
                    objectName: "introQuestionSkip"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.model.skipText
                    ink: root.model.quietInk
                    enabled: root.model.asking
                    onClicked: root.model.skip()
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

    VoiceButton {
        objectName: "introVoice"
        anchors.right: shape.right
        anchors.rightMargin: root.model.voiceRight
        y: root.model.voiceTop
        narrator: root.model.narrator
        trouble: root.model.voiceTrouble
        opacity: root.model.voiceShown ? 1 : 0
        enabled: root.model.voiceShown

        Behavior on opacity {
            enabled: root.moves
            NumberAnimation { duration: root.model.voiceMotion.duration; easing: root.model.voiceMotion.easing }
        }
    }
}
