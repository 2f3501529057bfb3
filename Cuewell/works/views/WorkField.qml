import QtQuick
import HelvaneUI
import Cuewell

// A one-line field of the editor on its box, with a placeholder that shows
// while the field is empty. The text belongs to the caller: `edited`
// reports typing, `submitted` reports Return.
WorkBox {
    id: root

    property string text
    property string placeholder
    property alias input: input
    property real fontSize: WorkLook.titleFont
    property real inset: WorkLook.fieldPadding
    default property alias leading: lead.data
    signal edited(string text)
    signal submitted()

    Row {
        id: lead
        anchors.left: parent.left
        anchors.leftMargin: root.inset
        anchors.verticalCenter: parent.verticalCenter
        spacing: WorkLook.fieldSpacing
    }
    TextInput {
        id: input
        objectName: "input"
        anchors.left: lead.children.length > 0 ? lead.right : parent.left
        anchors.leftMargin: lead.children.length > 0 ? WorkLook.fieldSpacing : root.inset
        anchors.right: parent.right
        anchors.rightMargin: root.inset
        anchors.verticalCenter: parent.verticalCenter
        clip: true
        text: root.text
        color: Look.text
        selectionColor: Look.stroke
        font.family: Fonts.family
        font.pixelSize: Math.round(root.fontSize)
        readOnly: Environment.isStaticRender
        onTextEdited: root.edited(text)
        onAccepted: root.submitted()
        activeFocusOnTab: true
        Accessible.role: Accessible.EditableText
        Accessible.name: root.placeholder
    }
    Text {
        objectName: "placeholder"
        anchors.fill: input
        verticalAlignment: Text.AlignVCenter
        visible: input.text.length === 0
        textFormat: Text.PlainText
        text: root.placeholder
        color: Look.faint
        font: input.font
        elide: Text.ElideRight
    }
}
