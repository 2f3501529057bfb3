import QtQuick
import HelvaneUI

// The message field of the conversation surfaces, in its pill or field
// look, over the conversation store: the dictation's status and last
// transcript, the line that says why sending waits, then the scope and AI
// chips and the field with the mic and Send buttons; in the shell look the
// notch shell's row instead. Return and Send both send; a requested focus
// gives the field the keyboard.
Item {
    id: root

    property ComposerModel model: ComposerModel {}

    readonly property ShellComposer shellLook: shellBody.item as ShellComposer
    readonly property Item fieldInput: model.isShell && shellLook ? shellLook.field.inputItem : field.inputItem

    objectName: "globalComposer"
    implicitWidth: ComposerLooks.popoverWidth * 2
    implicitHeight: model.isShell ? shellBody.implicitHeight : column.implicitHeight

    function takeFocus() {
        if (model.focusRequested) {
            root.fieldInput.forceActiveFocus()
        }
    }

    Component.onCompleted: {
        model.followHooksOf(root)
        takeFocus()
    }
    Connections {
        target: root.model
        function onFocusRequestedChanged() {
            root.takeFocus()
        }
        function onFieldFocusAsked() {
            root.fieldInput.forceActiveFocus()
        }
    }
    Connections {
        target: root.fieldInput
        function onActiveFocusChanged() {
            root.model.reportFocus(root.fieldInput.activeFocus)
        }
    }

    Loader {
        id: shellBody
        width: root.width
        active: root.model.isShell
        onLoaded: root.takeFocus()
        sourceComponent: ShellComposer {
            // An inline component: Qt 6.4's linter does not see the root's
            // id here; it resolves at run time.
            composer: root.model // qmllint disable unqualified
        }
    }

    Column {
        id: column
        visible: !root.model.isShell
        width: root.width
        spacing: ComposerLooks.stackSpacing

        Row {
            objectName: "composerVoiceStatus"
            visible: root.model.voiceStatus.length > 0
            leftPadding: ComposerLooks.linePadding
            spacing: ComposerLooks.voiceSpacing

            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: root.model.voiceSymbol
                size: ComposerLooks.lineSymbolSize
                color: ComposerLooks.iconLight
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: root.model.voiceStatus
                font: ComposerLooks.lineFont
                color: root.Environment.palette.secondary
            }
        }
        VoiceTranscriptLine {
            objectName: "composerTranscript"
            width: parent.width
            visible: root.model.transcriptLine.length > 0
            transcript: root.model.transcriptLine
        }
        ComposerBlockedLine {
            width: parent.width
            visible: root.model.blocked
            model: root.model
        }

        Item {
            width: parent.width
            height: Math.max(chips.height, capsule.height)

            Row {
                id: chips
                anchors.verticalCenter: parent.verticalCenter
                spacing: ComposerLooks.rowSpacing

                ScopeChip {
                    visible: root.model.showScope
                    model: root.model.choice
                }
                AIChip {
                    model: root.model.choice
                }
            }

            Item {
                id: capsule
                objectName: "composerCapsule"
                x: chips.width + ComposerLooks.rowSpacing
                width: Math.max(0, parent.width - x)
                height: controls.implicitHeight + 2 * ComposerLooks.capsuleVertical
                anchors.verticalCenter: parent.verticalCenter

                LitSurface {
                    anchors.fill: parent
                    radius: root.model.capsuleRadius
                    strength: ComposerLooks.capsuleStrength
                }
                AdaptiveTextField {
                    id: field
                    objectName: "composerField"
                    x: ComposerLooks.capsuleLeading
                    width: Math.max(0, controls.x - x - ComposerLooks.capsuleSpacing)
                    anchors.verticalCenter: parent.verticalCenter
                    controlled: true
                    placeholder: root.model.placeholder
                    accessibleName: root.model.fieldLabel
                    textColor: LitSurfaceLook.palette.primary
                    placeholderColor: LitSurfaceLook.palette.muted
                    font.family: Fonts.family
                    font.pixelSize: root.model.fieldFontSize
                    text: root.model.fieldText
                    onEdited: typed => root.model.edit(typed)
                    onSubmitted: root.model.send()
                }
                Row {
                    id: controls
                    x: capsule.width - width - ComposerLooks.capsuleTrailing
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: ComposerLooks.capsuleSpacing

                    MicButton {
                        objectName: "composerMic"
                        visible: root.model.hasMic
                        listening: root.model.listening
                        level: root.model.level
                        onClicked: root.model.toggleVoice()
                    }
                    ComposerSendButton {
                        empty: root.model.empty
                        Accessible.name: root.model.sendLabel
                        onClicked: root.model.send()
                    }
                }
            }
        }
    }
}
