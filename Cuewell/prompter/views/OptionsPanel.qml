import QtQuick
import QtQuick.Layouts
import HelvaneUI
import Cuewell

// The options of the tidy setup card, in the left column while open: the
// user's languages, cues in the user's own language, the hearing engine with
// the ElevenLabs key, how the user talks and answers said in their voice.
Rectangle {
    id: root

    property SetupCardModel model: SetupCardModel {}
    readonly property var options: model.options
    readonly property var sizes: SetupLook.sizes

    radius: sizes.cardRadius
    color: options.fill

    GridLayout {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.leftMargin: root.sizes.optionsPaddingH
        anchors.rightMargin: root.sizes.optionsPaddingH
        anchors.topMargin: root.sizes.optionsPaddingV
        columns: 2
        columnSpacing: root.sizes.optionsColumnSpacing
        rowSpacing: root.sizes.optionsRowSpacing

        OptionLabel {
            visible: root.options.languages
            text: root.options.languagesTitle
        }
        OnwardButton {
            objectName: "yourLanguages"
            visible: root.options.languages
            text: root.options.languagesText
            onward: true
            chevron: root.options.chevronSymbol
            onClicked: root.model.openYou()
        }

        OptionLabel {
            visible: root.options.cues
            text: root.options.cuesTitle
        }
        OnOffChip {
            objectName: "cuesChoice"
            visible: root.options.cues
            look: root.options.cuesChip
            onClicked: root.model.toggleCues()
        }

        OptionLabel {
            text: root.options.hearingTitle
        }
        Row {
            spacing: root.sizes.hearingSpacing
            Segmented {
                objectName: "hearing"
                anchors.verticalCenter: parent.verticalCenter
                leftTitle: root.options.onDevice
                leftSymbol: root.options.onDeviceSymbol
                rightTitle: root.options.eleven
                rightSymbol: root.options.elevenSymbol
                rightOn: root.options.elevenOn
                onPick: (right) => root.model.pickHearing(right)
            }
            StyledButton {
                objectName: "keyForget"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.options.keyForget
                buttonStyle: ButtonKinds.Quiet
                text: root.options.keyForgetTitle
                onClicked: root.model.forgetKey()
            }
            KeyField {
                objectName: "keyField"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.options.keyField
                model: root.model
                placeholder: root.options.keyPlaceholder
                fill: root.options.keyFill
            }
        }

        OptionLabel {
            text: root.options.talkTitle
        }
        OnwardButton {
            objectName: "talkOption"
            text: root.options.talkButton
            onward: root.options.talkChevron
            chevron: root.options.chevronSymbol
            onClicked: root.model.pressTalkOption()
        }

        OptionLabel {
            visible: root.options.voice
            text: root.options.voiceTitle
        }
        StyledButton {
            objectName: "voiceOption"
            visible: root.options.voice
            buttonStyle: ButtonKinds.Quiet
            text: root.options.voiceButton
            onClicked: root.model.toggleSpeakAsMe()
        }
    }
}
