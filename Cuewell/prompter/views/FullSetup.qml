import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import HelvaneUI
import Cuewell

// The full setup card: every choice of the call on the card itself. The
// header holds the mode buttons, the language, focus or cues, the hearing
// engine with the ElevenLabs key, the status, sign-in, Start and close; in
// a call a row of answer style, listening, watching, focus, how you talk
// and the model follows, then the brief (or the talk editor, or the earlier
// briefs) and the row of the call's files; for a talk, the script.
ColumnLayout {
    id: root

    property SetupCardModel model: SetupCardModel {}
    readonly property var header: model.header
    readonly property var full: model.full
    readonly property var choices: model.choices
    readonly property var options: model.options
    readonly property var sizes: SetupLook.sizes
    readonly property bool meeting: full.pane !== SetupKinds.Script

    spacing: sizes.fullSpacing
    // A status that does not fit on one line beside every choice of the
    // header takes a line of its own under it, so no choice gives way to it.
    readonly property bool statusBeside: header.status.length === 0 || SetupLook.fitsBeside(
        headerRow.width, [modes.implicitWidth, SetupLook.partsWidth(choicesRoom.wanted, sizes.fullHeaderSpacing),
                          full.keyForget ? keyForget.implicitWidth : -1, actions.buttonsWidth,
                          statusBelow.implicitWidth + sizes.headerSpacing], sizes.fullHeaderSpacing)

    RowLayout {
        id: headerRow
        Layout.fillWidth: true
        spacing: root.sizes.fullHeaderSpacing

        Row {
            id: modes
            spacing: root.sizes.fullHeaderSpacing

            Repeater {
                model: root.header.modes
                // Qt 6.4's linter does not see the ids of the enclosing file inside an
                // inline delegate; they resolve at run time.
                // qmllint disable unqualified
                delegate: T.AbstractButton {
                    id: modeButton
                    required property var modelData
                    objectName: modelData.name
                    hoverEnabled: !Environment.isStaticRender
                    leftPadding: root.sizes.modePaddingH
                    rightPadding: root.sizes.modePaddingH
                    topPadding: root.sizes.modePaddingV
                    bottomPadding: root.sizes.modePaddingV
                    implicitWidth: implicitContentWidth + leftPadding + rightPadding
                    implicitHeight: implicitContentHeight + topPadding + bottomPadding
                    text: modelData.title
                    font.family: Fonts.family
                    font.pixelSize: Math.round(root.sizes.modeTitleSize)
                    font.weight: Font.DemiBold
                    Accessible.name: text
                    onClicked: root.model.chooseMode(modelData.mode)
                    contentItem: Text {
                        textFormat: Text.PlainText
                        text: modeButton.modelData.title
                        color: modeButton.modelData.colour
                        font: modeButton.font
                    }
                    background: Rectangle {
                        radius: height / 2
                        color: modeButton.modelData.fill
                    }
                }
            }
        }
        // On a card too narrow for every choice, the choices give way
        // before sign-in, Start and close do: whole, from their end, never
        // cut through a word.
        Item {
            id: choicesRoom
            objectName: "fullChoices"
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            Layout.preferredWidth: SetupLook.partsWidth(wanted, root.sizes.fullHeaderSpacing)
            implicitHeight: choicesRow.implicitHeight
            // A choice that gives way stays in the row, so its width is still
            // known, but is drawn and pressed nowhere; only choices that gave
            // way reach past the end.
            clip: true

            // Each choice's width, below 0 where the card does not ask for it.
            readonly property var wanted: [
                fullLanguage.implicitWidth,
                root.full.scriptFocus ? scriptFocus.implicitWidth : -1,
                root.full.cues ? cues.implicitWidth : -1,
                fullHearing.implicitWidth,
                root.full.voice ? fullVoice.implicitWidth : -1,
                root.full.keyField ? fullKeyField.implicitWidth : -1
            ]
            readonly property var shown: SetupLook.wholeParts(wanted, root.sizes.fullHeaderSpacing, width)

            RowLayout {
                id: choicesRow
                anchors.verticalCenter: parent.verticalCenter
                spacing: root.sizes.fullHeaderSpacing

                StyledButton {
                    id: fullLanguage
                    objectName: "fullLanguage"
                    opacity: choicesRoom.shown[0] ? 1 : 0
                    enabled: choicesRoom.shown[0]
                    buttonStyle: ButtonKinds.Quiet
                    text: root.full.languageTitle
                    onClicked: root.model.nextLanguage()
                }
                Chip {
                    id: scriptFocus
                    objectName: "scriptFocus"
                    visible: root.full.scriptFocus
                    opacity: choicesRoom.shown[1] ? 1 : 0
                    enabled: choicesRoom.shown[1]
                    text: root.full.focus.title
                    symbol: root.full.focus.symbol
                    on: root.full.focus.on
                    onClicked: root.model.toggleFocus()
                }
                Chip {
                    id: cues
                    objectName: "cues"
                    visible: root.full.cues
                    opacity: choicesRoom.shown[2] ? 1 : 0
                    enabled: choicesRoom.shown[2]
                    text: root.full.cuesChip.title
                    symbol: root.full.cuesChip.symbol
                    on: root.full.cuesChip.on
                    onClicked: root.model.toggleCues()
                }
                StyledButton {
                    id: fullHearing
                    objectName: "fullHearing"
                    opacity: choicesRoom.shown[3] ? 1 : 0
                    enabled: choicesRoom.shown[3]
                    buttonStyle: ButtonKinds.Quiet
                    text: root.full.hearingTitle
                    onClicked: root.model.toggleHearing()
                }
                StyledButton {
                    id: fullVoice
                    objectName: "fullVoice"
                    visible: root.full.voice
                    opacity: choicesRoom.shown[4] ? 1 : 0
                    enabled: choicesRoom.shown[4]
                    buttonStyle: ButtonKinds.Quiet
                    text: root.full.voiceTitle
                    onClicked: root.model.toggleSpeakAsMe()
                }
                KeyField {
                    id: fullKeyField
                    objectName: "fullKeyField"
                    visible: root.full.keyField
                    opacity: choicesRoom.shown[5] ? 1 : 0
                    enabled: choicesRoom.shown[5]
                    model: root.model
                    placeholder: root.full.keyPlaceholder
                    fieldWidth: root.sizes.fullKeyWidth
                    fill: root.options.keyFill
                }
            }
        }
        // The saved key's button is never cut: it is a whole action, not a
        // choice that can give way.
        StyledButton {
            id: keyForget
            objectName: "fullKeyForget"
            visible: root.full.keyForget
            buttonStyle: ButtonKinds.Quiet
            text: root.options.keyForgetTitle
            onClicked: root.model.forgetKey()
        }
        SetupActions {
            id: actions
            Layout.fillWidth: true
            spacing: root.sizes.fullHeaderSpacing
            model: root.model
            statusBeside: root.statusBeside
            statusWraps: false
        }
    }

    // Its natural width, one line long, is the status's wherever it shows.
    SetupStatus {
        id: statusBelow
        objectName: "status"
        Layout.fillWidth: true
        visible: !root.statusBeside
        model: root.model
    }

    SetupEditor {
        objectName: "fullScript"
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: !root.meeting
        text: root.model.script
        placeholder: root.full.scriptPlaceholder
        onEdited: (text) => root.model.script = text
    }

    RowLayout {
        objectName: "meetingRow"
        Layout.fillWidth: true
        visible: root.meeting
        spacing: root.sizes.meetingRowSpacing

        Segmented {
            objectName: "fullAnswers"
            leftTitle: root.choices.assist
            leftSymbol: root.choices.assistSymbol
            rightTitle: root.choices.instant
            rightSymbol: root.choices.instantSymbol
            rightOn: root.choices.instantOn
            onPick: (right) => root.model.pickAnswers(right)
        }
        Chip {
            objectName: "fullListen"
            text: root.full.listen.title
            symbol: root.full.listen.symbol
            on: root.full.listen.on
            onClicked: root.model.toggleListen()
        }
        Chip {
            objectName: "fullWatch"
            text: root.full.watch.title
            symbol: root.full.watch.symbol
            on: root.full.watch.on
            onClicked: root.model.toggleWatch()
        }
        Chip {
            objectName: "fullFocus"
            text: root.full.focus.title
            symbol: root.full.focus.symbol
            on: root.full.focus.on
            onClicked: root.model.toggleFocus()
        }
        Chip {
            objectName: "fullTalk"
            text: root.full.talk.title
            symbol: root.full.talk.symbol
            on: root.full.talk.on
            onClicked: root.model.toggleTalk()
        }
        Item {
            Layout.fillWidth: true
        }
        ModelChip {
            objectName: "fullModel"
            model: root.model
        }
    }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: root.meeting

        PaneFade {
            anchors.fill: parent
            shown: root.full.pane === SetupKinds.Talk
            SetupEditor {
                objectName: "fullTalkEditor"
                anchors.fill: parent
                text: root.model.talk
                placeholder: root.full.talkPlaceholder
                onEdited: (text) => root.model.talk = text
            }
        }
        PaneFade {
            anchors.fill: parent
            shown: root.full.pane === SetupKinds.Briefs
            BriefList {
                objectName: "fullBriefList"
                anchors.fill: parent
                model: root.model
            }
        }
        PaneFade {
            anchors.fill: parent
            shown: root.full.pane === SetupKinds.Brief
            SetupEditor {
                objectName: "fullBrief"
                anchors.fill: parent
                text: root.model.brief
                placeholder: root.full.briefPlaceholder
                onEdited: (text) => root.model.brief = text
            }
        }
        EarlierButton {
            objectName: "fullEarlier"
            anchors.top: parent.top
            anchors.right: parent.right
            model: root.model
            shown: root.full.earlier
            symbol: root.full.earlierSymbol
            colour: root.full.earlierColour
        }
    }

    FileRow {
        objectName: "fileRow"
        Layout.fillWidth: true
        visible: root.meeting
        model: root.model
    }
}
