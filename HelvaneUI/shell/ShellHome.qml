import QtQuick
import HelvaneUI

// The expanded shell's home page: the talk stage while talk mode is on and
// no canvas shows, the answer under its update line while there is one,
// else the resting orb beside the update, beside the pinned blocks, alone,
// or nothing when the assistant is hidden. Files dragged onto the page
// join the draft's attachments.
Item {
    id: root

    property NotchShellModel model: NotchShellModel {}
    property HeightKeys heightKeys: null
    readonly property var home: model.expanded.home

    objectName: "shellHome"

    ShellConversation {
        id: conversation
        shell: root.model
    }
    Component.onCompleted: conversation.followHooksOf(root)

    HomeDrop {
        id: homeDrop
        shell: root.model
    }
    LiveFileDrop {
        id: drop
        objectName: "homeDrop"
        anchors.fill: parent
        perform: urls => homeDrop.perform(urls)
        onTargetedChanged: homeDrop.setHover(targeted)
    }

    // Talk mode: the stage, the update over its top edge.
    Item {
        objectName: "homeTalk"
        anchors.fill: parent
        visible: root.home.kind === "talk"

        HeightReport {
            width: parent.width
            height: 250
            key: parent.visible && root.heightKeys ? root.heightKeys.canvas : null
        }
        TalkStage {
            anchors.fill: parent
            talk: conversation.talk
            hasEnd: conversation.composer.hasTalk
            onEnd: conversation.endTalk()
        }
        UpdateBarView {
            visible: root.model.host.hasUpdate
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, ExpandedLooks.homeUpdateWidth)
            look: UpdateBarLooks.look(root.model.host.update, false)
            onInstall: root.model.host.installUpdate()
            onDismiss: root.model.host.dismissUpdate()
        }
    }

    // The answer under its update line.
    Column {
        objectName: "homeAnswer"
        width: parent.width
        visible: root.home.kind === "answer"
        spacing: 8

        Item {
            width: parent.width
            height: updateLine.height
            visible: root.home.updateLine ?? false
            opacity: visible ? 1 : 0
            Behavior on opacity {
                enabled: !root.Environment.isStaticRender
                NumberAnimation { duration: ShellLooks.fade.duration; easing: ShellLooks.fade.easing }
            }
            HeightReport {
                width: parent.width
                height: updateLine.height + 8
                key: parent.visible && root.heightKeys ? root.heightKeys.updateLine : null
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
            width: parent.width
            height: root.height - (root.home.updateLine ? updateLine.height + 2 * parent.spacing : 0)
            shell: root.model
            talk: conversation.talk
            heightKey: parent.visible && root.heightKeys ? root.heightKeys.canvas : null
            heightRaise: root.home.updateLine && root.heightKeys ? root.heightKeys.updateLine.value : 0
        }
    }

    // At rest: the orb beside the update, beside the pins, or alone.
    Row {
        objectName: "homeResting"
        anchors.verticalCenter: parent.verticalCenter
        visible: root.home.kind === "restingUpdate" || root.home.kind === "restingPins"
        spacing: 18

        HomeOrb {
            anchors.verticalCenter: parent.verticalCenter
            draft: root.home.draft ?? ""
            listening: root.home.listening ?? false
            level: root.home.level ?? 0
        }
        UpdateBarView {
            objectName: "homeUpdate"
            visible: root.home.kind === "restingUpdate"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(root.width - 18 - HomeOrbLooks.frameWidth, ExpandedLooks.homeUpdateWidth)
            look: UpdateBarLooks.look(root.model.host.update, false)
            onInstall: root.model.host.installUpdate()
            onDismiss: root.model.host.dismissUpdate()
        }
        Row {
            objectName: "homePins"
            visible: root.home.kind === "restingPins"
            spacing: 10
            Repeater {
                model: root.home.pins ?? []
                // qmllint disable unqualified
                HomePin {
                    required property string modelData
                    pin: modelData
                }
                // qmllint enable unqualified
            }
        }
    }
    Item {
        objectName: "homeOrbAlone"
        anchors.fill: parent
        visible: root.home.kind === "resting"
        HeightReport {
            width: parent.width
            height: 0
            key: parent.visible && root.heightKeys ? root.heightKeys.canvas : null
        }
        HomeOrb {
            anchors.centerIn: parent
            draft: root.home.draft ?? ""
            listening: root.home.listening ?? false
            level: root.home.level ?? 0
        }
    }
    Item {
        objectName: "homeHidden"
        anchors.fill: parent
        visible: root.home.kind === "hidden"
        HeightReport {
            width: parent.width
            height: 0
            key: parent.visible && root.heightKeys ? root.heightKeys.canvas : null
        }
    }
}
