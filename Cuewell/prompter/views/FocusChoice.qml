import QtQuick
import QtQuick.Layouts
import HelvaneUI
import Cuewell

// The Focus mode row with its note under it.
ColumnLayout {
    id: root

    property SetupCardModel model: SetupCardModel {}
    readonly property var choices: model.choices
    readonly property var sizes: SetupLook.sizes

    spacing: sizes.focusRowSpacing

    ChoiceRow {
        Layout.fillWidth: true
        title: root.choices.focusTitle
        titleColour: root.choices.titleColour
        OnOffChip {
            objectName: "focusChoice"
            look: root.choices.focus
            onClicked: root.model.toggleFocus()
        }
    }
    Text {
        objectName: "focusNote"
        Layout.fillWidth: true
        textFormat: Text.PlainText
        text: root.choices.focusNote
        color: root.choices.focusNoteColour
        opacity: root.sizes.focusNoteOpacity
        font.family: Fonts.family
        font.pixelSize: Math.round(root.sizes.focusNoteSize)
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.round(root.sizes.focusNoteLeast)
        maximumLineCount: 1
        elide: Text.ElideRight
    }
}
