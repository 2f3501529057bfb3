import QtQuick
import QtQuick.Controls
import HelvaneUI

// The expanded shell's home in the state the home chose: the talk stage
// with the update bar over its top edge; the living answer under its
// update line, with the control that puts it away once it is made; the
// orb beside the update bar, beside the pinned blocks, alone with the
// masters' pulse line, or a clear filler when the assistant is hidden.
// The home draws one orb for all of them: each state, and each placement
// of the answer, keeps an empty slot, and the orb moves and scales onto
// the slot shown. Each state reports the height it needs, to the host's
// keys or, without them, to the page's own. A host that sizes the page
// gives it its height; shown without one, the page is as tall as its state
// needs (the resting orb its frame and the pulse line under it), so its
// bottom is never cut.
Item {
    id: root

    property NotchShellModel model: NotchShellModel {}
    property HeightKeys heightKeys: null
    readonly property alias content: page
    readonly property bool moves: !Environment.isStaticRender && !Environment.reduceMotion
    readonly property HeightKeys ownReports: HeightKeys {}
    readonly property HeightKeys reports: heightKeys ? heightKeys : ownReports

    objectName: "homePage"
    implicitHeight: page.state === "idle"
                    ? HomeOrbLooks.frameHeight + (page.pulse ? pulseLine.height + HomePageLooks.pulseBottom + idle.spacing : 0)
                    : page.state === "update" ? Math.max(updateSlot.height, updateBar.implicitHeight)
                    : page.state === "pins" ? pinsRow.implicitHeight
                    : page.state === "hidden" ? 0 : reports.canvas.value

    HomeStateContent {
        id: page
        shell: root.model
    }
    ShellConversation {
        id: conversation
        shell: root.model
    }
    Component.onCompleted: conversation.followHooksOf(root)
    ShellHomeCanvas {
        id: homeCanvas
        shell: root.model
    }
    ShellMastersPulse {
        id: pulse
        shell: root.model
    }

    // Talk: the stage, the update over its top edge.
    Item {
        objectName: "homeTalk"
        anchors.fill: parent
        visible: page.state === "talk"

        HeightReport {
            width: parent.width
            height: page.talkHeight
            key: parent.visible ? root.reports.canvas : null
        }
        TalkStage {
            id: talkStage
            anchors.fill: parent
            drawsOrb: false
            talk: conversation.talk
            hasEnd: conversation.composer.hasTalk
            onEnd: conversation.endTalk()
        }
        UpdateBarView {
            objectName: "homeTalkUpdate"
            visible: page.talkUpdate
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, ExpandedLooks.homeUpdateWidth)
            look: UpdateBarLooks.look(root.model.host.update, false)
            onInstall: root.model.host.installUpdate()
            onDismiss: root.model.host.dismissUpdate()
        }
    }

    // The answer under its update line, the put-away control on its corner,
    // kept inside the page.
    Item {
        objectName: "homeAnswer"
        anchors.fill: parent
        visible: page.state === "answer"

        Column {
            anchors.fill: parent
            spacing: HomePageLooks.answerSpacing

            Item {
                width: parent.width
                height: page.updateLine ? updateLine.height : 0
                visible: opacity > 0
                opacity: page.updateLine ? 1 : 0
                Behavior on opacity {
                    enabled: root.moves
                    NumberAnimation {
                        duration: HomePageLooks.fadeMotion.duration
                        easing: HomePageLooks.fadeMotion.easing
                    }
                }
                HeightReport {
                    width: parent.width
                    height: updateLine.height + HomePageLooks.updateReportExtra
                    key: page.updateLine ? root.reports.updateLine : null
                }
                UpdateBarView {
                    id: updateLine
                    objectName: "homeUpdateLine"
                    width: Math.min(parent.width, ExpandedLooks.homeUpdateWidth)
                    look: UpdateBarLooks.look(root.model.host.update, false)
                    onInstall: root.model.host.installUpdate()
                    onDismiss: root.model.host.dismissUpdate()
                }
            }
            LivingAnswer {
                id: answer
                width: parent.width
                height: parent.height - (page.updateLine ? updateLine.height + parent.spacing : 0)
                shell: root.model
                talk: conversation.talk
                heightKey: page.state === "answer" ? root.reports.canvas : null
                heightRaise: page.updateLine ? root.reports.updateLine.value : 0
            }
        }
        FocusableButton {
            id: putAway
            ringRadius: width / 2
            objectName: "homePutAway"
            readonly property point place: HomePageLooks.putAwayPlace(Qt.point(answer.x, answer.y))
            x: place.x
            y: place.y
            width: HomePageLooks.putAwaySize
            height: HomePageLooks.putAwaySize
            enabled: page.putAway
            visible: opacity > 0
            opacity: page.putAway ? 1 : 0
            Behavior on opacity {
                enabled: root.moves
                NumberAnimation {
                    duration: HomePageLooks.fadeMotion.duration
                    easing: HomePageLooks.fadeMotion.easing
                }
            }
            Accessible.role: Accessible.Button
            Accessible.name: page.putAwayHelp
            ToolTip.delay: ShellPageLooks.tooltipDelay
            ToolTip.visible: HoverMoves.pointed
            ToolTip.text: page.putAwayHelp
            onClicked: page.dismissAnswer()
            background: Rectangle {
                radius: width / 2
                color: HomePageLooks.putAwayFill(root.Environment.palette)
            }
            contentItem: Item {
                Symbol {
                    anchors.centerIn: parent
                    name: "xmark"
                    size: HomePageLooks.putAwaySymbolSize
                    color: root.Environment.palette.secondary
                }
            }
        }
    }

    // At rest beside the update bar.
    Row {
        id: updateRow
        objectName: "homeUpdateRow"
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        visible: page.state === "update"
        spacing: HomePageLooks.rowSpacing

        Item {
            id: updateSlot
            anchors.verticalCenter: parent.verticalCenter
            width: HomePageLooks.rowOrbWidth
            height: HomeOrbLooks.frameHeight * HomePageLooks.rowOrbScale
        }
        QuietScroll {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - updateSlot.width - parent.spacing
            height: Math.min(implicitHeight, root.height)

            Item {
                width: parent.width
                implicitHeight: updateBar.implicitHeight
                HeightReport {
                    width: parent.width
                    height: page.updateReported ? updateBar.height + HomePageLooks.updateReportExtra : 0
                    key: page.state === "update" ? root.reports.canvas : null
                }
                UpdateBarView {
                    id: updateBar
                    objectName: "homeUpdate"
                    width: parent.width
                    look: UpdateBarLooks.look(root.model.host.update, false)
                    onInstall: root.model.host.installUpdate()
                    onDismiss: root.model.host.dismissUpdate()
                }
            }
        }
    }

    // At rest beside the pinned blocks.
    Row {
        id: pinsRow
        objectName: "homePinsRow"
        width: parent.width
        visible: page.state === "pins"
        spacing: HomePageLooks.rowSpacing

        Item {
            id: pinsSlot
            visible: page.orb
            width: HomePageLooks.rowOrbWidth
            height: HomeOrbLooks.frameHeight * HomePageLooks.rowOrbScale
        }
        Row {
            id: pins
            objectName: "homePins"
            topPadding: HomePageLooks.pinPadding
            bottomPadding: HomePageLooks.pinPadding
            spacing: HomePageLooks.pinSpacing

            Repeater {
                model: page.pins
                // qmllint disable unqualified
                HomePin {
                    required property string modelData
                    pin: modelData
                    shellData: homeCanvas.shellData
                    context: homeCanvas.context("leading")
                }
                // qmllint enable unqualified
            }
        }
    }

    HeightReport {
        width: pinsRow.width
        height: pins.height
        key: page.state === "pins" ? root.reports.canvas : null
    }

    // Nothing while the assistant is hidden.
    Item {
        objectName: "homeHidden"
        anchors.fill: parent
        visible: page.state === "hidden"
        HeightReport {
            width: parent.width
            height: 0
            key: parent.visible ? root.reports.canvas : null
        }
    }

    // The orb alone, with the masters' pulse line under it.
    Column {
        id: idle
        objectName: "homeIdle"
        anchors.fill: parent
        visible: page.state === "idle"
        spacing: HomePageLooks.idleSpacing

        Item {
            id: idleSlot
            width: parent.width
            height: parent.height - (pulseLine.visible ? pulseLine.height + HomePageLooks.pulseBottom + parent.spacing : 0)
        }
        MastersPulseLine {
            id: pulseLine
            objectName: "homePulse"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, HomePageLooks.pulseWidth, parent.width)
            visible: page.pulse
            model: pulse.pulse
            opacity: shown
            transform: Translate {
                y: (1 - pulseLine.shown) * HomePageLooks.pulseEntry
            }
            property real shown: root.moves ? 0 : 1
            onVisibleChanged: shown = visible ? 1 : 0
            Component.onCompleted: shown = visible ? 1 : 0
            Behavior on shown {
                enabled: root.moves
                NumberAnimation {
                    duration: HomePageLooks.canvasMotion.duration
                    easing: HomePageLooks.canvasMotion.easing
                }
            }
        }
    }

    HeightReport {
        width: root.width
        height: 0
        key: page.state === "idle" ? root.reports.canvas : null
    }

    // The home's one orb, moved and scaled onto the slot of the state and
    // placement shown on the canvas spring; it jumps under reduce motion
    // and in a still render. It reads the inputs of the part it stands
    // for: the resting home's, the assistant's beside the answer (whose
    // tap it takes), or the talk's.
    OrbGlide {
        id: glide
        name: page.orbSlot
        slotItem: page.orbSlot === "talk" ? talkStage.orbSlot
                : page.orbSlot === "update" ? updateSlot
                : page.orbSlot === "pins" ? pinsSlot
                : page.orbSlot === "idle" ? idleSlot
                : page.orbSlot === "" ? null : answer.orbSlot
        within: orbLayer
        slotScale: page.orbScale
        isStaticRender: root.Environment.isStaticRender
        reduceMotion: root.Environment.reduceMotion
        onGlideStarted: glideMotion.restart()
    }
    NumberAnimation {
        id: glideMotion
        target: glide
        property: "progress"
        from: 0
        to: 1
        duration: HomePageLooks.canvasMotion.duration
        easing: HomePageLooks.canvasMotion.easing
    }

    OrbFocusScope {
        id: orbLayer
        anchors.fill: parent
        orbFocus: page.orbFace === "answer" && answer.model.hasOrbFocus ? answer.model.orbFocus : Qt.point(0, 0)

        // Cut like the content its slot sits in.
        Item {
            id: orbClip
            objectName: "homeOrbClip"
            x: glide.clip.x
            y: glide.clip.y
            width: glide.clip.width
            height: glide.clip.height
            clip: true

            AssistantOrb {
                id: orb
                objectName: "homeOrbButton"
                orbName: "homeOrb"
                readonly property Item slot: glide.slotItem
                readonly property AssistantHeaderLook header: page.orbFace === "answer" ? answer.orbLook : null
                readonly property bool resting: page.orbFace === "resting"
                readonly property bool talking: page.orbFace === "talk"
                visible: page.orbSlot !== ""
                width: HomeOrbLooks.frameWidth * glide.scale
                height: HomeOrbLooks.frameHeight * glide.scale
                x: glide.centre.x - width / 2 - orbClip.x
                y: glide.centre.y - height / 2 - orbClip.y
                orbScale: glide.scale
                look: header
                swell: header ? header.swell : talking ? talkStage.orbSwell : 1
                glow: header ? header.glowOpacity : 0
                draft: header ? header.orbDraft : resting ? root.model.expanded.home.draft ?? "" : ""
                listening: header ? header.orbListening : resting && (root.model.expanded.home.listening ?? false)
                level: header ? header.orbLevel : talking ? conversation.talk.voiceLevel
                                                         : resting ? root.model.expanded.home.level ?? 0 : 0
                working: header ? header.orbWorking : talking ? conversation.talk.working : page.orbWorking
                hasUnseenResults: resting && page.orbUnseen
                nodding: header ? header.orbNodding : talking && conversation.talk.nodding
                nod: talking ? conversation.talk.pose : null
            }
        }
    }
}
