import QtQuick
import QtQuick.Layouts
import HelvaneUI
import Cuewell

// A one-line field with a paste button. The text belongs to the caller:
// `edited` reports typing, `use` hands the text on (Return, or the button).
// With the field empty the button reads the clipboard instead, and what it
// finds goes straight to `use` without ever being shown. With nothing to
// hand on, a line under the field says what is needed.
ColumnLayout {
    id: root

    property string hint
    property string text
    property bool secret: false
    property string button
    signal edited(string text)
    signal use(string text)

    // What the last empty hand-on needs; cleared by typing and by a use.
    property string note

    spacing: PasteFields.spacing

    RowLayout {
        Layout.fillWidth: true
        spacing: PasteFields.spacing

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: PasteFields.height
            radius: PasteFields.radius
            color: PasteFields.fill
            border.width: 1
            border.color: Look.stroke

            TextInput {
                id: input
                objectName: "input"
                anchors.fill: parent
                anchors.leftMargin: PasteFields.inset
                anchors.rightMargin: PasteFields.inset
                verticalAlignment: TextInput.AlignVCenter
                clip: true
                text: root.text
                echoMode: root.secret ? TextInput.Password : TextInput.Normal
                Accessible.role: Accessible.EditableText
                Accessible.name: root.hint
                Accessible.passwordEdit: root.secret
                color: Look.text
                font.family: Fonts.family
                font.pixelSize: PasteFields.fontSize
                readOnly: Environment.isStaticRender
                onTextEdited: {
                    root.note = ""
                    root.edited(text)
                }
                onAccepted: {
                    const handed = PasteFields.returnHandsOn(text)
                    root.note = handed.length > 0 ? "" : PasteFields.nothingTyped(root.hint)
                    if (handed.length > 0)
                        root.use(handed)
                }
            }
            Text {
                objectName: "hint"
                anchors.fill: input
                verticalAlignment: Text.AlignVCenter
                visible: input.text.length === 0
                textFormat: Text.PlainText
                text: root.hint
                color: Look.faint
                font: input.font
                elide: Text.ElideRight
            }
        }
        AppButton {
            objectName: "pasteButton"
            buttonStyle: AppButtonKinds.Secondary
            text: PasteFields.title(input.text, root.button)
            onClicked: {
                const handed = PasteFields.buttonHandsOn(input.text)
                root.note = handed.length > 0 ? "" : PasteFields.nothingOnClipboard(root.hint)
                if (handed.length > 0)
                    root.use(handed)
            }
        }
    }

    AppText {
        objectName: "pasteNote"
        Layout.fillWidth: true
        visible: root.note.length > 0
        text: root.note
        size: PasteFields.noteSize
        color: Look.warn
        wraps: true
    }
}
