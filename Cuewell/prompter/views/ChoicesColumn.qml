import QtQuick
import QtQuick.Layouts
import HelvaneUI
import Cuewell

// The narrow column at the right of the tidy setup card: in a call the
// answer style, the model, listening, watching, focus, the call language
// and More settings; for a talk the script's language, focus and, on a host
// with talks, answers during the talk and the deck card.
Rectangle {
    id: root

    property SetupCardModel model: SetupCardModel {}
    readonly property var choices: model.choices
    readonly property var sizes: SetupLook.sizes

    radius: sizes.cardRadius
    color: choices.fill

    ColumnLayout {
        objectName: "meetingChoices"
        anchors.fill: parent
        anchors.leftMargin: root.sizes.columnPaddingH
        anchors.rightMargin: root.sizes.columnPaddingH
        anchors.topMargin: root.sizes.columnPaddingV
        anchors.bottomMargin: root.sizes.columnPaddingV
        visible: root.choices.meeting
        spacing: root.sizes.columnSpacing

        ChoiceRow {
            Layout.fillWidth: true
            title: root.choices.answersTitle
            titleColour: root.choices.titleColour
            Segmented {
                objectName: "answers"
                leftTitle: root.choices.assist
                leftSymbol: root.choices.assistSymbol
                rightTitle: root.choices.instant
                rightSymbol: root.choices.instantSymbol
                rightOn: root.choices.instantOn
                onPick: (right) => root.model.pickAnswers(right)
            }
        }
        ChoiceRow {
            Layout.fillWidth: true
            title: root.choices.aiTitle
            titleColour: root.choices.titleColour
            ModelChip {
                objectName: "modelChip"
                model: root.model
            }
        }
        ChoiceRow {
            Layout.fillWidth: true
            title: root.choices.listenTitle
            titleColour: root.choices.titleColour
            OnOffChip {
                objectName: "listenChoice"
                look: root.choices.listen
                onClicked: root.model.toggleListen()
            }
        }
        ChoiceRow {
            Layout.fillWidth: true
            title: root.choices.watchTitle
            titleColour: root.choices.titleColour
            OnOffChip {
                objectName: "watchChoice"
                look: root.choices.watch
                onClicked: root.model.toggleWatch()
            }
        }
        FocusChoice {
            Layout.fillWidth: true
            model: root.model
        }
        ChoiceRow {
            Layout.fillWidth: true
            title: root.choices.languageTitle
            titleColour: root.choices.titleColour
            StyledButton {
                objectName: "callLanguage"
                buttonStyle: ButtonKinds.Quiet
                text: root.choices.language
                onClicked: root.model.nextLanguage()
            }
        }
        Item {
            Layout.fillHeight: true
        }
        MoreSettingsButton {
            objectName: "moreSettings"
            Layout.fillWidth: true
            model: root.model
        }
    }

    ColumnLayout {
        objectName: "scriptChoices"
        anchors.fill: parent
        anchors.leftMargin: root.sizes.columnPaddingH
        anchors.rightMargin: root.sizes.columnPaddingH
        anchors.topMargin: root.sizes.columnPaddingV
        anchors.bottomMargin: root.sizes.columnPaddingV
        visible: !root.choices.meeting
        spacing: root.sizes.columnSpacing

        ChoiceRow {
            Layout.fillWidth: true
            title: root.choices.scriptLanguageTitle
            titleColour: root.choices.titleColour
            Text {
                id: scriptLanguage
                objectName: "scriptLanguage"
                textFormat: Text.PlainText
                text: root.choices.scriptLanguage
                color: root.choices.scriptLanguageColour
                font.family: Fonts.family
                font.pixelSize: Math.round(root.sizes.choiceTitleSize)
                font.weight: Font.DemiBold
                // The language the column is made with shows at once.
                property bool made: false
                Component.onCompleted: made = true
                onTextChanged: {
                    if (made && SetupLook.languageMotion.animated && !root.Environment.reduceMotion
                            && !root.Environment.isStaticRender) {
                        fadeIn.restart()
                    }
                }
                NumberAnimation {
                    id: fadeIn
                    target: scriptLanguage
                    property: "opacity"
                    from: 0
                    to: 1
                    duration: SetupLook.languageMotion.duration
                    easing: SetupLook.languageMotion.easing
                }
            }
        }
        ChoiceRow {
            Layout.fillWidth: true
            visible: root.choices.deck
            title: root.choices.answersQuestionsTitle
            titleColour: root.choices.titleColour
            OnOffChip {
                objectName: "answersQuestions"
                look: root.choices.answersQuestions
                onClicked: root.model.toggleAnswersInTalk()
            }
        }
        FocusChoice {
            Layout.fillWidth: true
            model: root.model
        }
        Item {
            visible: root.choices.deck
            implicitHeight: root.sizes.deckGap
        }
        HostView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            view: root.choices.deckCard
        }
        Item {
            Layout.fillHeight: true
            visible: !root.choices.deck
        }
    }
}
