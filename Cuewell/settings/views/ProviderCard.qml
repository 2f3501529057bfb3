import QtQuick
import QtQuick.Layouts
import HelvaneUI
import Cuewell

// The card of one AI provider: a header (mark, name, status, "Connected",
// chevron) that opens the body, where the user links the provider through
// the app of their plan or by an API key, and tests it.
AppCard {
    id: root

    required property ProviderCardModel card
    // The sign-in code being typed; it belongs to this card alone.
    property string code

    highlighted: card.open
    Component.onCompleted: card.appeared()

    ColumnLayout {
        width: parent.width
        spacing: ConnectSizes.cardSpacing

        Item {
            objectName: "header"
            Layout.fillWidth: true
            implicitHeight: header.implicitHeight

            RowLayout {
                id: header
                anchors.left: parent.left
                anchors.right: parent.right
                spacing: ConnectSizes.headerSpacing

                Rectangle {
                    implicitWidth: ConnectSizes.markFrame
                    implicitHeight: ConnectSizes.markFrame
                    radius: ConnectSizes.markRadius
                    color: "white"
                    BrandLogo {
                        anchors.centerIn: parent
                        markId: root.card.markId
                        size: ConnectSizes.markSize
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: ConnectSizes.statusSpacing
                    AppText {
                        objectName: "title"
                        text: root.card.title
                        size: ConnectSizes.titleSize
                        font.weight: Font.DemiBold
                    }
                    // The status, then the address of a program standing in
                    // for the provider, which is shown whole: it goes under
                    // the status when the two do not fit on one line, and
                    // wraps only when it is longer than a line itself.
                    Flow {
                        objectName: "statusLine"
                        Layout.fillWidth: true
                        spacing: statusMetrics.advanceWidth(" ")
                        AppText {
                            id: status
                            objectName: "status"
                            width: Math.min(implicitWidth, parent.width)
                            text: root.card.status
                            size: ConnectSizes.statusSize
                            color: Look.soft
                            elide: Text.ElideRight
                        }
                        AppText {
                            objectName: "statusAddress"
                            // Measured apart: a wrapping text's own width
                            // follows the width it is given.
                            readonly property real whole: Math.ceil(statusMetrics.advanceWidth(text))
                            visible: text.length > 0
                            width: Math.min(whole, parent.width)
                            text: root.card.statusAddress
                            size: ConnectSizes.statusSize
                            color: Look.soft
                            wrapMode: whole > parent.width ? Text.WrapAtWordBoundaryOrAnywhere : Text.NoWrap
                        }
                        FontMetrics {
                            id: statusMetrics
                            font: status.font
                        }
                    }
                }
                AppStatusPill {
                    objectName: "pill"
                    visible: root.card.pill
                    text: root.card.pillText
                    color: Look.good
                }
                Symbol {
                    objectName: "chevron"
                    name: "chevron.down"
                    size: ConnectSizes.chevronSize
                    color: Look.faint
                    rotation: root.card.open ? 180 : 0
                    Behavior on rotation {
                        NumberAnimation { duration: Look.spring.duration; easing: Look.spring.easing }
                    }
                }
            }
            TapHandler {
                onTapped: root.card.toggle()
            }
        }

        ColumnLayout {
            objectName: "body"
            Layout.fillWidth: true
            spacing: ConnectSizes.cardSpacing
            opacity: root.card.open ? 1 : 0
            visible: opacity > 0
            Behavior on opacity {
                NumberAnimation { duration: Look.spring.duration; easing: Look.spring.easing }
            }

            AppText {
                objectName: "planNote"
                Layout.fillWidth: true
                visible: text.length > 0
                text: root.card.planNote
                size: ConnectSizes.noteSize
                color: Look.soft
                wraps: true
            }

            RowLayout {
                objectName: "progress"
                Layout.fillWidth: true
                visible: root.card.progress.length > 0
                spacing: ConnectSizes.progressSpacing
                Spinner {}
                AppText {
                    Layout.fillWidth: true
                    text: root.card.progress
                    size: ConnectSizes.progressSize
                    wraps: true
                }
                AppButton {
                    buttonStyle: AppButtonKinds.Link
                    text: root.card.cancelText
                    onClicked: root.card.cancel()
                }
            }

            ColumnLayout {
                objectName: "addressRow"
                Layout.fillWidth: true
                visible: root.card.address.length > 0
                spacing: ConnectSizes.statusSpacing
                AppText {
                    Layout.fillWidth: true
                    text: root.card.addressNote
                    size: ConnectSizes.smallSize
                    color: Look.soft
                    wraps: true
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: ConnectSizes.rowSpacing
                    TextEdit {
                        objectName: "address"
                        Layout.fillWidth: true
                        Accessible.name: root.card.address
                        text: root.card.address
                        textFormat: TextEdit.PlainText
                        readOnly: true
                        selectByMouse: true
                        wrapMode: TextEdit.WrapAnywhere
                        font.family: Fonts.family
                        font.pixelSize: Math.round(ConnectSizes.smallSize)
                        color: Look.text
                        selectionColor: Look.stroke
                    }
                    AppButton {
                        objectName: "copyAddress"
                        Layout.alignment: Qt.AlignTop
                        buttonStyle: AppButtonKinds.Secondary
                        text: root.card.copyText
                        onClicked: root.card.copyAddress()
                    }
                }
            }

            RowLayout {
                objectName: "pageLinks"
                visible: root.card.pageLinks
                spacing: ConnectSizes.linkSpacing
                AppButton {
                    buttonStyle: AppButtonKinds.Link
                    text: root.card.pageAgainText
                    onClicked: root.card.openPageAgain()
                }
                AppButton {
                    objectName: "useCode"
                    visible: root.card.useCodeLink
                    buttonStyle: AppButtonKinds.Link
                    text: root.card.useCodeText
                    onClicked: root.card.useCode()
                }
            }

            AppText {
                objectName: "codeInstruction"
                Layout.fillWidth: true
                visible: text.length > 0
                text: root.card.codeInstruction
                size: ConnectSizes.noteSize
                color: Look.soft
                wraps: true
            }
            PasteField {
                objectName: "codeField"
                Layout.fillWidth: true
                visible: root.card.codeInstruction.length > 0
                hint: root.card.codeHint
                text: root.code
                button: root.card.continueText
                onEdited: typed => root.code = typed
                onUse: typed => {
                    root.card.giveCode(typed)
                    root.code = ""
                }
            }

            AppButton {
                objectName: "signIn"
                visible: root.card.signInButton.length > 0
                buttonStyle: AppButtonKinds.Primary
                text: root.card.signInButton
                onClicked: root.card.signIn()
            }
            AppText {
                objectName: "failure"
                Layout.fillWidth: true
                visible: text.length > 0
                text: root.card.failure
                size: ConnectSizes.noteSize
                color: Look.warn
                wraps: true
            }
            AppText {
                objectName: "signInNote"
                Layout.fillWidth: true
                visible: text.length > 0
                text: root.card.signInNote
                size: ConnectSizes.smallSize
                color: Look.faint
                wraps: true
            }

            RowLayout {
                objectName: "keySaved"
                Layout.fillWidth: true
                visible: root.card.keySaved
                spacing: ConnectSizes.rowSpacing
                Symbol {
                    name: "key.fill"
                    size: ConnectSizes.keySymbolSize
                    color: Look.good
                }
                AppText {
                    text: root.card.keySavedText
                    size: ConnectSizes.noteSize
                }
                Item { Layout.fillWidth: true }
                AppButton {
                    buttonStyle: AppButtonKinds.Link
                    text: root.card.removeText
                    onClicked: root.card.remove()
                }
            }

            ColumnLayout {
                objectName: "steps"
                Layout.fillWidth: true
                visible: root.card.steps.length > 0
                spacing: ConnectSizes.stepSpacing
                Repeater {
                    model: root.card.steps
                    // Qt 6.4's linter does not see the ids of the enclosing file
                    // inside an inline delegate; they resolve at run time.
                    // qmllint disable unqualified
                    RowLayout {
                        id: step
                        required property var modelData
                        Layout.fillWidth: true
                        Layout.minimumHeight: ConnectSizes.stepHeight
                        spacing: ConnectSizes.stepSpacing
                        Rectangle {
                            implicitWidth: ConnectSizes.stepCircle
                            implicitHeight: ConnectSizes.stepCircle
                            radius: width / 2
                            color: ConnectSizes.stepCircleColor
                            AppText {
                                anchors.centerIn: parent
                                text: step.modelData.number
                                size: ConnectSizes.stepNumberSize
                                font.weight: Font.Bold
                            }
                        }
                        AppText {
                            Layout.fillWidth: true
                            text: step.modelData.text
                            size: ConnectSizes.stepTextSize
                            wraps: true
                        }
                        AppButton {
                            Layout.leftMargin: ConnectSizes.rowSpacing
                            visible: step.modelData.button.length > 0
                            buttonStyle: AppButtonKinds.Secondary
                            text: step.modelData.button
                            onClicked: root.card.openKeyPage()
                        }
                    }
                }
            }
            PasteField {
                objectName: "keyField"
                Layout.fillWidth: true
                visible: root.card.keyHint.length > 0
                hint: root.card.keyHint
                text: root.card.draft
                secret: true
                button: root.card.saveText
                onEdited: typed => root.card.editDraft(typed)
                onUse: typed => root.card.saveKey(typed)
            }
            AppText {
                objectName: "trouble"
                Layout.fillWidth: true
                visible: text.length > 0
                text: root.card.trouble
                size: ConnectSizes.smallSize
                color: Look.warn
                wraps: true
            }
            AppText {
                objectName: "keyNote"
                Layout.fillWidth: true
                visible: text.length > 0
                text: root.card.keyNote
                size: ConnectSizes.footSize
                color: Look.faint
                wraps: true
            }

            AppButton {
                objectName: "switchLink"
                visible: root.card.switchLink.length > 0
                buttonStyle: AppButtonKinds.Link
                text: root.card.switchLink
                onClicked: root.card.switchKind()
            }

            RowLayout {
                objectName: "testRow"
                Layout.fillWidth: true
                visible: root.card.testRow
                spacing: ConnectSizes.rowSpacing
                Spinner {
                    visible: root.card.checkRunning
                }
                AppText {
                    visible: root.card.checkRunning
                    text: root.card.checkText
                    size: ConnectSizes.smallSize
                    color: Look.soft
                }
                Symbol {
                    visible: root.card.checkOk
                    name: "checkmark.circle.fill"
                    size: ConnectSizes.smallSize
                    color: Look.good
                }
                Symbol {
                    visible: root.card.checkFailed
                    name: "exclamationmark.triangle.fill"
                    size: ConnectSizes.smallSize
                    color: Look.warn
                }
                AppText {
                    objectName: "checkText"
                    Layout.fillWidth: true
                    visible: root.card.checkOk || root.card.checkFailed
                    text: root.card.checkText
                    size: ConnectSizes.smallSize
                    wraps: true
                }
                Item {
                    Layout.fillWidth: true
                    visible: !root.card.checkOk && !root.card.checkFailed
                }
                AppButton {
                    objectName: "test"
                    buttonStyle: AppButtonKinds.Secondary
                    enabled: root.card.testEnabled
                    text: root.card.testText
                    onClicked: root.card.test()
                }
            }
        }
    }
}
