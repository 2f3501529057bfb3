import QtQuick
import QtQuick.Shapes
import HelvaneUI
import Cuewell

// The guided tour in its panel: a black shape grown from the top centre,
// holding the scene's moving picture, a bar per scene, the scene's title
// with its narration written out or its explanation, and the buttons; the
// play and pause button and the voice button sit in the top corner.
Item {
    id: root

    required property TourViewModel model

    Binding {
        target: root.model
        property: "staticRender"
        value: root.Environment.isStaticRender
    }

    Item {
        id: panel
        objectName: "tourPanel"
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.model.panelWidth
        height: root.model.panelHeight
        clip: true

        Behavior on width {
            enabled: !root.Environment.isStaticRender && !root.Environment.reduceMotion
            NumberAnimation { duration: root.model.sizeMotion.duration; easing: root.model.sizeMotion.easing }
        }
        Behavior on height {
            enabled: !root.Environment.isStaticRender && !root.Environment.reduceMotion
            NumberAnimation { duration: root.model.sizeMotion.duration; easing: root.model.sizeMotion.easing }
        }

        // The outline, for the shapes below and the window's shape on the
        // desktop.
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
            objectName: "tourContent"
            x: (panel.width - width) / 2
            width: root.model.contentWidth
            height: root.model.contentHeight
            opacity: root.model.shown ? 1 : 0

            Behavior on opacity {
                enabled: !root.Environment.isStaticRender
                NumberAnimation {
                    duration: root.model.shown ? ShellMotion.content.duration : ShellMotion.fadeOut.duration
                    easing: root.model.shown ? ShellMotion.content.easing : ShellMotion.fadeOut.easing
                }
            }

            Column {
                x: root.model.sidePadding
                y: root.model.contentTop
                width: content.width - 2 * root.model.sidePadding

                Column {
                    width: parent.width
                    spacing: 10

                    TourStageView {
                        id: stageView
                        objectName: "tourStage"
                        width: parent.width
                        height: implicitHeight
                        stage: root.model.stage
                    }

                    Row {
                        id: bars
                        objectName: "tourBars"
                        width: parent.width
                        spacing: 5

                        Repeater {
                            model: root.model.bars.length

                            // Qt 6.4's linter does not see the ids of the enclosing file inside an
                            // inline delegate; they resolve at run time.
                            // qmllint disable unqualified
                            Item {
                                id: bar
                                required property int index

                                objectName: "tourBar" + index
                                width: (bars.width - bars.spacing * (root.model.bars.length - 1))
                                       / root.model.bars.length
                                height: root.model.barHeight + 10

                                Rectangle {
                                    y: 5
                                    width: parent.width
                                    height: root.model.barHeight
                                    radius: height / 2
                                    color: root.model.barTrack
                                    clip: true

                                    Rectangle {
                                        objectName: "fill"
                                        width: parent.width * root.model.bars[bar.index]
                                        height: parent.height
                                        radius: height / 2
                                        color: root.model.barFill
                                    }
                                }

                                MouseArea {
                                    anchors.fill: parent
                                    onClicked: root.model.go(bar.index)
                                }
                            }
                            // qmllint enable unqualified
                        }
                    }
                }

                Item {
                    width: parent.width
                    height: root.model.captionGap
                }

                Item {
                    id: captions
                    width: parent.width
                    height: root.model.captionHeight

                    Item {
                        id: block
                        objectName: "tourCaption"
                        readonly property int scene: root.model.index

                        width: parent.width - root.model.captionRoom
                        height: parent.height

                        onSceneChanged: {
                            if (!root.Environment.isStaticRender) {
                                slide.restart()
                                stageFade.restart()
                            }
                        }

                        ParallelAnimation {
                            id: slide
                            NumberAnimation {
                                target: block
                                property: "x"
                                from: root.model.slideFrom
                                to: 0
                                duration: root.model.slideMotion.duration
                                easing: root.model.slideMotion.easing
                            }
                            NumberAnimation {
                                target: block
                                property: "opacity"
                                from: 0
                                to: 1
                                duration: root.model.slideMotion.duration
                                easing: root.model.slideMotion.easing
                            }
                        }

                        SequentialAnimation {
                            id: stageFade
                            PropertyAction { target: stageView; property: "opacity"; value: 0 }
                            PauseAnimation { duration: root.model.stageMotion.delay }
                            NumberAnimation {
                                target: stageView
                                property: "opacity"
                                to: 1
                                duration: root.model.stageMotion.duration
                                easing: root.model.stageMotion.easing
                            }
                        }

                        Column {
                            id: caption
                            width: parent.width
                            spacing: 4
                            y: root.model.written ? 0 : (block.height - height) / 2

                            Behavior on y {
                                enabled: !root.Environment.isStaticRender
                                NumberAnimation { duration: root.model.captionMotion.duration
                                                  easing: root.model.captionMotion.easing }
                            }

                            Text {
                                objectName: "tourTitle"
                                Accessible.role: Accessible.StaticText
                                Accessible.name: text
                                width: parent.width
                                textFormat: Text.PlainText
                                text: root.model.title
                                font.family: Fonts.family
                                font.pixelSize: root.model.titleSize
                                font.weight: Font.Bold
                                color: root.model.titleInk
                                elide: Text.ElideRight
                            }

                            Text {
                                id: spoken
                                objectName: "tourLine"
                                Accessible.role: Accessible.StaticText
                                Accessible.name: text
                                visible: root.model.hasPart && root.model.written
                                width: parent.width
                                height: root.model.lineHeight
                                textFormat: Text.PlainText
                                text: root.model.line
                                font.family: Fonts.family
                                font.pixelSize: root.model.lineSize
                                font.weight: Font.DemiBold
                                color: root.model.lineInk
                                wrapMode: Text.WordWrap
                                maximumLineCount: 2
                                fontSizeMode: Text.Fit
                                minimumPixelSize: Math.floor(root.model.lineSize * 0.85)
                                elide: Text.ElideRight
                                verticalAlignment: Text.AlignTop

                                onTextChanged: lineFade.restart()

                                NumberAnimation {
                                    id: lineFade
                                    target: spoken
                                    property: "opacity"
                                    from: 0
                                    to: 1
                                    duration: root.model.lineMotion.duration
                                    easing: root.model.lineMotion.easing
                                }
                            }

                            Text {
                                objectName: "tourDetail"
                                Accessible.role: Accessible.StaticText
                                Accessible.name: text
                                visible: !root.model.hasPart
                                width: parent.width
                                textFormat: Text.PlainText
                                text: root.model.detail
                                font.family: Fonts.family
                                font.pixelSize: root.model.detailSize
                                color: root.model.detailInk
                                wrapMode: Text.WordWrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                            }
                        }
                    }

                    Row {
                        id: buttons
                        objectName: "tourButtons"
                        anchors.right: parent.right
                        spacing: 6
                        y: root.model.written ? captions.height - height : (captions.height - height) / 2

                        Behavior on y {
                            enabled: !root.Environment.isStaticRender
                            NumberAnimation { duration: root.model.captionMotion.duration
                                              easing: root.model.captionMotion.easing }
                        }

                        TourTextButton {
                            objectName: "again"
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.model.againText
                            ink: root.model.quietInk
                            size: root.model.buttonSize
                            rightPadding: 6
                            onClicked: root.model.again()
                        }

                        TourTextButton {
                            objectName: "skip"
                            anchors.verticalCenter: parent.verticalCenter
                            visible: root.model.skipShown
                            text: root.model.skipText
                            ink: root.model.quietInk
                            size: root.model.buttonSize
                            rightPadding: 4
                            onClicked: root.model.skip()
                        }

                        TourTextButton {
                            objectName: "next"
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.model.nextText
                            ink: root.model.nextInk
                            strong: true
                            pearl: true
                            size: root.model.buttonSize
                            leftPadding: 13
                            rightPadding: 13
                            height: 26
                            onClicked: root.model.next()
                        }
                    }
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

    Row {
        objectName: "tourCorner"
        visible: root.model.corners
        anchors.right: panel.right
        anchors.rightMargin: 26
        y: root.model.cornerTop
        spacing: 2
        opacity: root.model.shown ? 1 : 0

        UnheardNote {
            objectName: "unheard"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.model.unheardShown
            text: root.model.unheardText
            tip: root.model.unheardTip
            ink: root.model.unheardInk
            fill: root.model.unheardFill
        }

        Item {
            objectName: "playPause"
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 20

            Symbol {
                anchors.centerIn: parent
                name: root.model.playSymbol
                size: 11
                color: root.model.playInk
            }

            MouseArea {
                id: playArea
                anchors.fill: parent
                hoverEnabled: !root.Environment.isStaticRender
                onClicked: root.model.toggle()
            }

            AppToolTip {
                visible: playArea.HoverMoves.pointed
                text: root.model.playTip
            }

            Accessible.role: Accessible.Button
            Accessible.name: root.model.playTip
            Accessible.onPressAction: root.model.toggle()
        }

        VoiceButton {
            anchors.verticalCenter: parent.verticalCenter
            narrator: root.model.narrator
        }
    }

    // The stage and the bars move at the display's rate and the written line
    // ten times a second, only while the tour runs.
    FrameAnimation {
        running: root.model.animates
        onTriggered: root.model.frame()
    }

    Timer {
        interval: root.model.lineEvery
        repeat: true
        running: root.model.animates && root.model.written
        onTriggered: root.model.writeLine()
    }
}
