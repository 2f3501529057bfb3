import QtQuick
import HelvaneUI

// A plain one-line text field with a placeholder; Return submits. In a
// static render it is one line of text: what was typed in the primary
// colour, or else the placeholder in the muted colour.
Item {
    id: root

    property string placeholder
    property string text
    property font font: Fonts.body
    signal submitted()

    implicitHeight: Math.max(input.implicitHeight, shown.implicitHeight)
    implicitWidth: 120

    TextInput {
        id: input
        anchors.fill: parent
        visible: !Environment.isStaticRender
        verticalAlignment: TextInput.AlignVCenter
        text: root.text
        color: Environment.palette.primary
        selectionColor: Environment.palette.connector
        font: root.font
        clip: true
        onTextEdited: root.text = text
        onAccepted: root.submitted()
        Accessible.role: Accessible.EditableText
        Accessible.name: root.placeholder

        Text {
            anchors.fill: parent
            verticalAlignment: Text.AlignVCenter
            visible: input.text.length === 0
            textFormat: Text.PlainText
            text: root.placeholder
            color: Environment.palette.muted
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
        color: root.text.length > 0 ? Environment.palette.primary : Environment.palette.muted
        font: root.font
        maximumLineCount: 1
        elide: Text.ElideRight
        wrapMode: Text.NoWrap
    }
}
