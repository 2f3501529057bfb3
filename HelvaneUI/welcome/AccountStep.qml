import QtQuick
import QtQuick.Layouts
import HelvaneUI

// The account step: the invitation or code, the name when the server will
// need one, the default or a self-hosted server (or the server a pasted
// invitation names), the code help with the administrator's command, the
// account's status card, and the retry and developer sign-in buttons.
ColumnLayout {
    id: root

    property MacWelcomeFrame frame
    readonly property accountstepcontent content: step.content

    spacing: 0

    AccountStepModel {
        id: step
        frame: root.frame
    }

    ColumnLayout {
        objectName: "joinFields"
        Layout.fillWidth: true
        visible: root.content.joinFieldsShown
        spacing: MacWelcomeLooks.joinSpacing

        WelcomeField {
            objectName: "codeField"
            Layout.fillWidth: true
            placeholder: step.codePlaceholder
            text: root.content.joinCode
            onEdited: text => step.editJoinCode(text)
        }
        WelcomeField {
            objectName: "nameField"
            Layout.fillWidth: true
            visible: root.content.nameShown
            placeholder: step.namePlaceholder
            text: root.content.joinName
            onEdited: text => step.editJoinName(text)
        }
        WelcomeField {
            objectName: "serverField"
            Layout.fillWidth: true
            visible: root.content.serverFieldShown
            placeholder: step.serverPlaceholder
            text: root.content.customServer
            onEdited: text => step.editCustomServer(text)
        }
        Text {
            objectName: "serverHint"
            Layout.fillWidth: true
            visible: root.content.serverFieldShown
            text: step.serverHint
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: Fonts.family
            font.pixelSize: MacWelcomeLooks.smallFont
            color: root.Environment.palette.secondary
        }
        RowLayout {
            objectName: "serverRow"
            Layout.fillWidth: true
            enabled: root.content.serverRowEnabled

            WelcomeTextButton {
                objectName: "serverChoice"
                visible: root.content.serverChoiceShown
                text: root.content.serverChoice
                fontWeight: Font.Medium
                onClicked: step.toggleServer()
            }
            RowLayout {
                id: invitation
                objectName: "invitationServer"
                Layout.fillWidth: true
                visible: root.content.invitationServer.length > 0
                spacing: MacWelcomeLooks.allowedSpacing
                Symbol {
                    name: "link"
                    size: MacWelcomeLooks.smallFont
                    color: root.Environment.palette.secondary
                }
                Text {
                    objectName: "invitationServerLabel"
                    Layout.fillWidth: true
                    text: root.content.invitationServer
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.family: Fonts.family
                    font.pixelSize: MacWelcomeLooks.smallFont
                    color: root.Environment.palette.secondary
                }
            }
            Item {
                Layout.fillWidth: true
                visible: !invitation.visible
            }
            WelcomeTextButton {
                objectName: "codeHelpButton"
                visible: root.content.codeHelpButtonShown
                text: root.content.codeHelpButton
                fontWeight: Font.Medium
                onClicked: step.toggleCodeHelp()
            }
        }
        RowLayout {
            objectName: "codeHelp"
            Layout.fillWidth: true
            visible: root.content.codeHelpShown

            Text {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                text: step.codeHelp
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.family: Fonts.family
                font.pixelSize: MacWelcomeLooks.smallFont
                color: root.Environment.palette.secondary
            }
            StyledButton {
                objectName: "copyCommand"
                Layout.alignment: Qt.AlignTop
                focusPolicy: Qt.TabFocus
                buttonStyle: ButtonKinds.MacPill
                pill: ButtonKinds.SecondaryPill
                small: true
                text: step.copyCommandText
                Accessible.name: text
                onClicked: step.copyCommand()
            }
        }
    }
    StatusCard {
        Layout.fillWidth: true
        Layout.topMargin: MacWelcomeLooks.statusTop
        visible: root.content.working || root.content.cardShown
        content: root.content
    }
    WelcomeTextButton {
        objectName: "retryButton"
        Layout.topMargin: MacWelcomeLooks.retryTop
        visible: root.content.retryShown
        text: step.retryText
        onClicked: step.retry()
    }
    WelcomeTextButton {
        objectName: "devSignInButton"
        visible: root.content.devSignInShown
        text: step.devSignInText
        textColour: root.Environment.palette.muted
        onClicked: step.devSignIn()
    }
}
