import QtQuick
import HelvaneUI

// A plain one-line text field with a placeholder; Return submits. In a
// static render it is one line of text: what was typed in the primary
// colour, or else the placeholder in the muted colour. A `controlled` field
// leaves its text to its owner: typing only reports `edited`, and the field
// then shows `text` as the owner has it (the edit taken, cut or refused).
// Tab reaches the field, which then shows its caret and takes typing.
Item {
    id: root

    property string placeholder
    property string text
    property font font: Fonts.body
    property bool controlled: false
    property string accessibleName: placeholder
    // The text's colours; a field on a surface that stays dark in both
    // schemes takes the dark palette's.
    property color textColor: Environment.palette.primary
    property color placeholderColor: Environment.palette.muted
    readonly property alias inputItem: input
    signal submitted()
    signal edited(string text)

    implicitHeight: Math.max(input.implicitHeight, shown.implicitHeight)
    implicitWidth: 120

    TextInput {
        id: input
        anchors.fill: parent
        visible: !Environment.isStaticRender
        activeFocusOnTab: true
        verticalAlignment: TextInput.AlignVCenter
        text: root.text
        color: root.textColor
        selectionColor: Environment.palette.connector
        font: root.font
        clip: true
        onTextEdited: {
            if (!root.controlled) {
                root.text = text
                return
            }
            root.edited(text)
            if (text !== root.text) {
                text = Qt.binding(() => root.text)
            }
        }
        onAccepted: root.submitted()
        Accessible.role: Accessible.EditableText
        Accessible.name: root.accessibleName

        Text {
            anchors.fill: parent
            verticalAlignment: Text.AlignVCenter
            visible: input.text.length === 0
            textFormat: Text.PlainText
            text: root.placeholder
            color: root.placeholderColor
            font: input.font
            elide: Text.ElideRight
        }
    }

    Text {
        id: shown
        anchors.fill: parent
        visible: Environment.isStaticRender
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignLeft
        textFormat: Text.PlainText
        text: root.text.length > 0 ? root.text : root.placeholder
        color: root.text.length > 0 ? root.textColor : root.placeholderColor
        font: root.font
        maximumLineCount: 1
        elide: Text.ElideRight
        wrapMode: Text.NoWrap
    }
}
