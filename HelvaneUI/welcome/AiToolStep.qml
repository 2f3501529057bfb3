import QtQuick
import QtQuick.Layouts
import HelvaneUI

// The AI tool step: one row per installed tool with its state line, its
// "Sign in" button and its choice mark (a tap makes it the default), the
// card when none is found, the check row, and the links to install Claude
// Code or Codex when they are missing, all on one dark rounded box.
Item {
    id: root

    property MacWelcomeFrame frame
    readonly property aitoolstepcontent content: step.content

    implicitHeight: column.implicitHeight

    AiToolStepModel {
        id: step
        frame: root.frame
    }

    Rectangle {
        anchors.fill: parent
        radius: MacWelcomeLooks.cardRadius
        color: MacWelcomeLooks.cardColour
    }

    ColumnLayout {
        id: column
        width: root.width
        spacing: 0

        WelcomeCard {
            objectName: "noToolsCard"
            Layout.fillWidth: true
            visible: root.content.emptyCardShown
            card: root.content.emptyCard
        }
        // Qt 6.4's linter does not see the file's ids inside a delegate;
        // they resolve at run time.
        // qmllint disable unqualified
        Repeater {
            model: root.content.rows
            FocusableButton {
                id: row
                required property aitoolrow modelData
                objectName: "toolRow"
                Layout.fillWidth: true
                focusPolicy: Qt.TabFocus
                enabled: modelData.tappable
                opacity: enabled ? 1 : MacWelcomeLooks.disabledOpacity
                leftPadding: MacWelcomeLooks.rowPaddingSide
                rightPadding: MacWelcomeLooks.rowPaddingSide
                topPadding: MacWelcomeLooks.rowPaddingEnd
                bottomPadding: MacWelcomeLooks.rowPaddingEnd
                implicitHeight: implicitContentHeight + topPadding + bottomPadding
                Accessible.role: Accessible.Button
                Accessible.name: modelData.name
                onClicked: step.choose(modelData.provider)

                contentItem: RowLayout {
                    spacing: MacWelcomeLooks.rowSpacing
                    ProviderTile {
                        Layout.alignment: Qt.AlignVCenter
                        provider: row.modelData.provider
                        size: MacWelcomeLooks.tileSize
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignVCenter
                        spacing: MacWelcomeLooks.rowLineSpacing
                        Text {
                            objectName: "toolName"
                            Layout.fillWidth: true
                            text: row.modelData.name
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.family: Fonts.family
                            font.pixelSize: MacWelcomeLooks.rowTitleFont
                            font.weight: Font.Medium
                            color: root.Environment.palette.primary
                        }
                        Text {
                            objectName: "toolState"
                            Layout.fillWidth: true
                            text: row.modelData.state
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.family: Fonts.family
                            font.pixelSize: MacWelcomeLooks.smallFont
                            color: root.Environment.palette.secondary
                        }
                    }
                    StyledButton {
                        objectName: "toolSignIn"
                        Layout.alignment: Qt.AlignVCenter
                        visible: row.modelData.signInShown
                        focusPolicy: Qt.TabFocus
                        buttonStyle: ButtonKinds.MacPill
                        pill: ButtonKinds.ProminentPill
                        small: true
                        text: step.signInText
                        Accessible.name: text
                        onClicked: step.signIn(row.modelData.provider)
                    }
                    Symbol {
                        objectName: "toolMark"
                        Layout.alignment: Qt.AlignVCenter
                        visible: row.modelData.markShown
                        name: row.modelData.mark
                        size: MacWelcomeLooks.markFont
                        color: MacWelcomeLooks.tint(root.Environment.palette, row.modelData.markTint)
                    }
                }
                background: Item {}

                Rectangle {
                    objectName: "toolSeparator"
                    visible: row.modelData.separator
                    x: MacWelcomeLooks.toolSeparatorInset
                    y: row.height - height
                    width: row.width - x
                    height: MacWelcomeLooks.hairlineHeight
                    color: MacWelcomeLooks.hairline
                }
            }
        }
        RowLayout {
            objectName: "checkRow"
            Layout.fillWidth: true
            Layout.leftMargin: MacWelcomeLooks.rowPaddingSide
            Layout.rightMargin: MacWelcomeLooks.rowPaddingSide
            Layout.topMargin: MacWelcomeLooks.checkPaddingEnd
            Layout.bottomMargin: MacWelcomeLooks.checkPaddingEnd
            spacing: MacWelcomeLooks.checkSpacing

            Spinner {
                objectName: "checkSpinner"
                Layout.alignment: Qt.AlignVCenter
                visible: root.content.checking
            }
            Text {
                objectName: "checkNote"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                text: root.content.note
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.family: Fonts.family
                font.pixelSize: MacWelcomeLooks.smallFont
                color: root.Environment.palette.secondary
            }
            StyledButton {
                objectName: "checkAgain"
                Layout.alignment: Qt.AlignVCenter
                focusPolicy: Qt.TabFocus
                buttonStyle: ButtonKinds.MacPill
                pill: ButtonKinds.SecondaryPill
                small: true
                enabled: root.content.checkEnabled
                text: step.checkAgainText
                Accessible.name: text
                onClicked: step.checkAgain()
            }
        }
        WelcomeTextButton {
            objectName: "installToggle"
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: MacWelcomeLooks.installBelow
            visible: root.content.installShown
            text: root.content.installToggle
            fontWeight: Font.Medium
            textColour: root.Environment.palette.primary
            onClicked: step.toggleInstall()
        }
        RowLayout {
            objectName: "installLinks"
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: MacWelcomeLooks.linksBelow
            visible: root.content.linksShown
            spacing: MacWelcomeLooks.linksSpacing

            WelcomeTextButton {
                objectName: "installClaude"
                visible: root.content.claudeLinkShown
                text: step.installClaudeText
                textColour: root.Environment.palette.primary
                onClicked: step.installClaude()
            }
            WelcomeTextButton {
                objectName: "getCodex"
                visible: root.content.codexLinkShown
                text: step.getCodexText
                textColour: MacWelcomeLooks.linkColour
                Accessible.role: Accessible.Link
                onClicked: step.openCodexPage()
            }
        }
        TextEdit {
            objectName: "notOpened"
            Layout.fillWidth: true
            Layout.leftMargin: MacWelcomeLooks.rowPaddingSide
            Layout.rightMargin: MacWelcomeLooks.rowPaddingSide
            Layout.bottomMargin: MacWelcomeLooks.linksBelow
            visible: root.content.linksShown && step.notOpenedText.length > 0
            text: step.notOpenedText
            textFormat: TextEdit.PlainText
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.Wrap
            horizontalAlignment: TextEdit.AlignHCenter
            font.family: Fonts.family
            font.pixelSize: MacWelcomeLooks.smallFont
            color: root.Environment.palette.secondary
        }
    }
}
