import QtQuick
import HelvaneUI

// A small picture of the top of a screen with the notch hanging from it and
// the orb inside, whose eyes follow the pointer over the box. A click on
// the orb opens the notch ("Helvane opened", a pointing hand, a burst of
// dots) and the caption says how to reach it here; another closes it.
Column {
    id: root

    property alias openShortcut: introduction.openShortcut
    readonly property NotchIntroductionModel model: introduction

    spacing: MacWelcomeLooks.introductionSpacing

    NotchIntroductionModel {
        id: introduction
        objectName: "notchIntroduction"
        reduceMotion: root.Environment.reduceMotion
    }

    Item {
        id: box
        objectName: "notchBox"
        anchors.horizontalCenter: parent.horizontalCenter
        width: MacWelcomeLooks.boxSize.width
        height: MacWelcomeLooks.boxSize.height

        HoverHandler {
            id: pointer
            onPointChanged: if (HoverMoves.pointed) introduction.pointerAt(point.position.x, point.position.y)
            HoverMoves.onPointedChanged: HoverMoves.pointed ? introduction.pointerAt(point.position.x, point.position.y)
                                                            : introduction.pointerLeft()
        }

        Rectangle {
            anchors.fill: parent
            radius: MacWelcomeLooks.boxRadius
            color: MacWelcomeLooks.boxFill
            border.width: 1
            border.color: MacWelcomeLooks.boxBorder
        }
        Rectangle {
            y: MacWelcomeLooks.menuLineY
            width: parent.width
            height: 1
            color: MacWelcomeLooks.menuLine
        }

        FocusableButton {
            id: orbButton
            objectName: "orbButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: introduction.notchFrame.width
            height: introduction.notchFrame.height + MacWelcomeLooks.notchTop
            hoverEnabled: false
            Accessible.role: Accessible.Button
            Accessible.name: introduction.accessibleName
            onClicked: introduction.toggle()

            Behavior on width {
                enabled: introduction.openMotion.animated
                NumberAnimation { duration: introduction.openMotion.duration; easing: introduction.openMotion.easing }
            }
            Behavior on height {
                enabled: introduction.openMotion.animated
                NumberAnimation { duration: introduction.openMotion.duration; easing: introduction.openMotion.easing }
            }

            background: ShellShape {
                shoulder: MacWelcomeLooks.notchShoulder
                corner: MacWelcomeLooks.notchCorner
                fillColor: MacWelcomeLooks.notchColour
            }
            contentItem: Item {
                Column {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: MacWelcomeLooks.notchTop
                    spacing: MacWelcomeLooks.orbSpacing

                    AgentOrbBody {
                        objectName: "introductionOrb"
                        anchors.horizontalCenter: parent.horizontalCenter
                        diameter: MacWelcomeLooks.orbDiameter
                        gaze: introduction.gaze
                        squint: 0
                        Behavior on gaze {
                            enabled: introduction.gazeMotion.animated
                            PropertyAnimation {
                                duration: introduction.gazeMotion.duration
                                easing: introduction.gazeMotion.easing
                            }
                        }
                    }
                    Text {
                        objectName: "notchOpenedLabel"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: introduction.openedLabel
                        textFormat: Text.PlainText
                        font.family: Fonts.family
                        font.pixelSize: MacWelcomeLooks.openedFont
                        font.weight: Font.Medium
                        color: root.Environment.palette.primary
                        opacity: introduction.expanded ? 1 : 0
                        visible: opacity > 0
                        Behavior on opacity {
                            enabled: introduction.openMotion.animated
                            NumberAnimation {
                                duration: introduction.openMotion.duration
                                easing: introduction.openMotion.easing
                            }
                        }
                    }
                }
            }
        }

        Symbol {
            id: hand
            objectName: "notchHand"
            name: "hand.point.up.fill"
            size: MacWelcomeLooks.handFont
            color: MacWelcomeLooks.handColour
            readonly property bool shifted: !introduction.expanded && !introduction.reduceMotion
            x: box.width / 2 + MacWelcomeLooks.handX - width / 2 + (shifted ? MacWelcomeLooks.handFromX : 0)
            y: MacWelcomeLooks.handY + (shifted ? MacWelcomeLooks.handFromY : 0)
            opacity: introduction.expanded ? 1 : 0
            visible: opacity > 0
            Accessible.ignored: true
            Behavior on x {
                enabled: introduction.openMotion.animated
                NumberAnimation { duration: introduction.openMotion.duration; easing: introduction.openMotion.easing }
            }
            Behavior on y {
                enabled: introduction.openMotion.animated
                NumberAnimation { duration: introduction.openMotion.duration; easing: introduction.openMotion.easing }
            }
            Behavior on opacity {
                enabled: introduction.handFade.animated
                NumberAnimation { duration: introduction.handFade.duration; easing: introduction.handFade.easing }
            }
        }

        DotBurst {
            objectName: "dotBurst"
            anchors.fill: parent
            active: introduction.pulsing
            progress: introduction.burstProgress
            Accessible.ignored: true
        }
    }

    Text {
        id: caption
        objectName: "notchCaption"
        anchors.horizontalCenter: parent.horizontalCenter
        text: introduction.caption
        textFormat: Text.PlainText
        font.family: Fonts.family
        font.pixelSize: MacWelcomeLooks.captionFont
        color: root.Environment.palette.secondary
        Behavior on text {
            enabled: introduction.openMotion.animated
            SequentialAnimation {
                NumberAnimation {
                    target: caption
                    property: "opacity"
                    to: 0
                    duration: introduction.openMotion.duration / 2
                }
                PropertyAction {}
                NumberAnimation {
                    target: caption
                    property: "opacity"
                    to: 1
                    duration: introduction.openMotion.duration / 2
                }
            }
        }
    }
}
