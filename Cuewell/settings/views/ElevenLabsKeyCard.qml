import QtQuick
import QtQuick.Layouts
import HelvaneUI
import Cuewell

// The ElevenLabs key: what it is for, the key field (or the saved key with
// "Remove"), what happened to the last key tried, and where keys are made.
AppCard {
    id: root

    required property ElevenLabsKeyModel key

    objectName: "elevenLabsCard"

    ColumnLayout {
        width: parent.width
        spacing: ConnectSizes.cardSpacing

        ColumnLayout {
            Layout.fillWidth: true
            spacing: ConnectSizes.statusSpacing
            AppText {
                objectName: "elevenLabsTitle"
                text: root.key.title
                size: ConnectSizes.titleSize
                font.weight: Font.DemiBold
            }
            AppText {
                objectName: "elevenLabsStatus"
                Layout.fillWidth: true
                text: root.key.status
                size: ConnectSizes.statusSize
                color: Look.soft
                wraps: true
            }
        }
        AppText {
            Layout.fillWidth: true
            text: root.key.purpose
            size: ConnectSizes.noteSize
            color: Look.soft
            wraps: true
        }
        RowLayout {
            objectName: "elevenLabsSaved"
            Layout.fillWidth: true
            visible: root.key.saved
            spacing: ConnectSizes.rowSpacing
            Symbol {
                name: "key.fill"
                size: ConnectSizes.keySymbolSize
                color: Look.good
            }
            AppText {
                text: root.key.savedText
                size: ConnectSizes.noteSize
            }
            Item { Layout.fillWidth: true }
            AppButton {
                objectName: "elevenLabsRemove"
                buttonStyle: AppButtonKinds.Link
                text: root.key.removeText
                onClicked: root.key.remove()
            }
        }
        PasteField {
            objectName: "elevenLabsField"
            Layout.fillWidth: true
            visible: !root.key.saved
            enabled: !root.key.trying
            hint: root.key.hint
            text: root.key.draft
            secret: true
            button: root.key.saveText
            onEdited: typed => root.key.editDraft(typed)
            onUse: typed => root.key.paste(typed)
        }
        AppText {
            objectName: "elevenLabsTrouble"
            Layout.fillWidth: true
            visible: text.length > 0
            text: root.key.trouble
            size: ConnectSizes.smallSize
            color: Look.warn
            wraps: true
        }
        AppText {
            Layout.fillWidth: true
            visible: !root.key.saved
            text: root.key.keyNote
            size: ConnectSizes.footSize
            color: Look.faint
            wraps: true
        }
    }
}
