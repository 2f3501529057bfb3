import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import HelvaneUI
import Cuewell

// The settings' Privacy page: the three facts, the diagnostics log, the
// removal of everything with its confirmation over the window, and the
// support address.
ColumnLayout {
    id: root

    required property PrivacyTab privacy

    spacing: PrivacySizes.pageSpacing

    // A confirmation left open with the page closes with it.
    Component.onDestruction: root.privacy.cancelRemove()

    AppCard {
        objectName: "privacyFacts"
        Layout.fillWidth: true
        ColumnLayout {
            width: parent ? parent.width : implicitWidth
            spacing: PrivacySizes.factSpacing
            Repeater {
                model: root.privacy.facts
                RowLayout {
                    id: fact
                    required property var modelData
                    Layout.fillWidth: true
                    spacing: PrivacySizes.factRowSpacing
                    Item {
                        Layout.alignment: Qt.AlignTop
                        implicitWidth: PrivacySizes.symbolFrame
                        implicitHeight: PrivacySizes.factTitleSize + PrivacySizes.factTextSpacing
                        Symbol {
                            anchors.centerIn: parent
                            name: fact.modelData.symbol
                            size: PrivacySizes.symbolSize
                            color: Look.soft
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignTop
                        spacing: PrivacySizes.factTextSpacing
                        AppText {
                            Layout.fillWidth: true
                            text: fact.modelData.title
                            size: PrivacySizes.factTitleSize
                            font.weight: Font.DemiBold
                        }
                        AppText {
                            Layout.fillWidth: true
                            text: fact.modelData.text
                            size: PrivacySizes.factTextSize
                            color: Look.soft
                            wraps: true
                        }
                    }
                }
            }
        }
    }

    ActionCard {
        objectName: "privacyLog"
        Layout.fillWidth: true
        title: root.privacy.logTitle
        text: root.privacy.logText
        label: root.privacy.showLogLabel
        buttonName: "showLog"
        onChosen: root.privacy.showLog()
    }

    ActionCard {
        objectName: "privacyRemove"
        Layout.fillWidth: true
        title: root.privacy.removeTitle
        text: root.privacy.removeText
        label: root.privacy.removeLabel
        buttonName: "remove"
        onChosen: root.privacy.askToRemove()
    }

    AppText {
        objectName: "privacyQuestions"
        Layout.fillWidth: true
        text: root.privacy.questions
        size: PrivacySizes.footSize
        color: Look.faint
        wraps: true
    }

    // The confirmation of the removal, over the whole window: Escape, a
    // click beside it or "Cancel" closes it and nothing happens.
    T.Popup {
        id: confirmation
        objectName: "removeConfirmation"
        parent: T.Overlay.overlay
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0
        width: PrivacySizes.dialogWidth
        implicitHeight: implicitContentHeight + topPadding + bottomPadding
        padding: PrivacySizes.dialogPadding
        modal: true
        focus: true
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
        onClosed: root.privacy.cancelRemove()

        T.Overlay.modal: Rectangle {
            color: PrivacySizes.dim
        }
        background: Rectangle {
            objectName: "confirmSurface"
            radius: PrivacySizes.dialogRadius
            color: Look.card
            border.width: 1
            border.color: Look.stroke
        }
        contentItem: ColumnLayout {
            spacing: PrivacySizes.dialogSpacing
            AppText {
                objectName: "confirmTitle"
                Layout.fillWidth: true
                text: root.privacy.confirmTitle
                size: PrivacySizes.dialogTitleSize
                font.weight: Font.DemiBold
                wraps: true
            }
            AppText {
                Layout.fillWidth: true
                text: root.privacy.confirmText
                size: PrivacySizes.dialogTextSize
                color: Look.soft
                wraps: true
            }
            RowLayout {
                Layout.fillWidth: true
                Item { Layout.fillWidth: true }
                AppButton {
                    objectName: "cancelRemove"
                    text: root.privacy.cancelLabel
                    buttonStyle: AppButtonKinds.Secondary
                    onClicked: confirmation.close()
                }
                AppButton {
                    objectName: "confirmRemove"
                    text: root.privacy.confirmLabel
                    buttonStyle: AppButtonKinds.Primary
                    onClicked: root.privacy.remove()
                }
            }
        }
    }

    Connections {
        target: root.privacy
        function onConfirmChanged() {
            if (root.privacy.confirm) {
                confirmation.open();
            } else {
                confirmation.close();
            }
        }
    }
}
