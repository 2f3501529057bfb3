import QtQuick
import HelvaneUI

// The notch shell's composer: the draft's attachment chips over a dark row
// of the "+" menu, the field (or "Listening…", or the dictated line), the
// project pill, the talk and microphone buttons and the Stop and Send
// group, with the slash menu floating above the row. While dictation
// listens a ring round the row follows the level. Files dropped on it
// become attachments of the draft.
Item {
    id: root

    property ComposerModel composer: ComposerModel {}
    readonly property ShellComposerModel shell: composer.shell
    readonly property alias field: field
    // The microphone's level as drawn, easing out after the store's.
    property real shownLevel: composer.level
    readonly property var ring: ShellComposerLooks.ring(composer.listening, shownLevel)
    readonly property bool moves: !Environment.isStaticRender && !Environment.reduceMotion

    objectName: "shellComposer"
    implicitHeight: stack.implicitHeight

    Behavior on shownLevel {
        enabled: root.moves
        NumberAnimation { duration: ShellComposerLooks.ringMotion.duration; easing: ShellComposerLooks.ringMotion.easing }
    }

    Column {
        id: stack
        width: root.width
        spacing: ShellComposerLooks.stackSpacing

        AttachmentChips {
            width: root.width
            visible: root.shell.hasAttachments
            attachments: root.shell.attachments
        }

        Item {
            id: row
            objectName: "shellRow"
            width: root.width
            height: ShellComposerLooks.rowHeight
            z: 1

            SoftShadow {
                anchors.fill: parent
                radius: ShellComposerLooks.rowRadius
                color: ShellComposerLooks.glowColour
                opacity: root.ring.glowOpacity
                blur: root.ring.glowRadius
                visible: opacity > 0
            }
            Rectangle {
                anchors.fill: parent
                radius: ShellComposerLooks.rowRadius
                color: ShellComposerLooks.rowFace
                border.color: ShellComposerLooks.rowStroke
                border.width: ShellComposerLooks.rowStrokeWidth
            }
            Rectangle {
                objectName: "shellRing"
                anchors.fill: parent
                radius: ShellComposerLooks.rowRadius
                color: "transparent"
                border.color: ShellComposerLooks.iconLight
                border.width: root.ring.width
                opacity: root.ring.opacity
                visible: opacity > 0
            }

            ShellPlusMenu {
                id: plus
                x: ShellComposerLooks.rowLeading
                anchors.verticalCenter: parent.verticalCenter
                composer: root.composer
            }

            ShellComposerField {
                id: field
                x: plus.x + plus.width + ShellComposerLooks.rowSpacing
                width: Math.max(ShellComposerLooks.fieldLeast, controls.x - x - ShellComposerLooks.rowSpacing)
                height: parent.height
                composer: root.composer
            }

            Row {
                id: controls
                x: row.width - width - ShellComposerLooks.rowTrailing
                anchors.verticalCenter: parent.verticalCenter
                spacing: ShellComposerLooks.rowSpacing

                ScopePill {
                    anchors.verticalCenter: parent.verticalCenter
                    model: root.composer.choice
                }
                TalkButton {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.shell.hasTalk
                    talking: root.shell.talking
                    unavailable: root.shell.talkUnavailable
                    onActivated: root.shell.toggleTalk()
                }
                MicButton {
                    objectName: "shellMic"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.composer.hasMic
                    listening: root.composer.listening && !root.shell.polishing
                    level: root.composer.level
                    hasHold: root.shell.hasHold
                    onClicked: root.composer.toggleVoice()
                    onHolding: down => root.shell.holdVoice(down)
                }
                ShellStopSend {
                    anchors.verticalCenter: parent.verticalCenter
                    composer: root.composer
                }
            }

            SlashMenu {
                objectName: "shellSlashMenu"
                width: row.width
                height: root.composer.slashMenuHeight
                y: -(height + ShellComposerLooks.menuGap)
                visible: root.composer.slashRows.length > 0
                commands: root.composer.slashRows
                onPicked: name => root.composer.pickSlash(name)
            }
        }
    }

    LiveFileDrop {
        objectName: "shellDrop"
        anchors.fill: parent
        perform: urls => root.shell.dropFiles(urls)
        onTargetedChanged: root.shell.hoverDrop(targeted)
    }
}
