import QtQuick
import HelvaneUI
import Cuewell

// The masked field the ElevenLabs key is typed into. What is typed is never
// shown, not even in a still picture; Return hands it to the card, which
// empties the field.
Rectangle {
    id: root

    property SetupCardModel model: SetupCardModel {}
    property string placeholder
    readonly property var sizes: SetupLook.sizes
    property real fieldWidth: sizes.keyWidth
    property color fill: "transparent"

    implicitWidth: fieldWidth + 2 * sizes.keyPaddingH
    implicitHeight: input.implicitHeight + 2 * sizes.keyPaddingV
    radius: sizes.keyRadius
    color: fill

    TextInput {
        id: input
        objectName: "keyInput"
        anchors.fill: parent
        anchors.leftMargin: root.sizes.keyPaddingH
        anchors.rightMargin: root.sizes.keyPaddingH
        anchors.topMargin: root.sizes.keyPaddingV
        anchors.bottomMargin: root.sizes.keyPaddingV
        visible: !root.Environment.isStaticRender
        verticalAlignment: TextInput.AlignVCenter
        echoMode: TextInput.Password
        inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhHiddenText
        text: root.model.elevenKey
        color: SetupLook.primary
        selectionColor: root.Environment.palette.connector
        font.family: Fonts.family
        font.pixelSize: Math.round(root.sizes.keyTextSize)
        clip: true
        onTextEdited: root.model.elevenKey = text
        onAccepted: root.model.submitKey()
    }
    Text {
        anchors.fill: parent
        anchors.leftMargin: root.sizes.keyPaddingH
        anchors.rightMargin: root.sizes.keyPaddingH
        verticalAlignment: Text.AlignVCenter
        visible: root.Environment.isStaticRender || input.text.length === 0
        textFormat: Text.PlainText
        text: root.placeholder
        color: SetupLook.muted
        font.family: Fonts.family
        font.pixelSize: Math.round(root.sizes.keyTextSize)
        elide: Text.ElideRight
    }
}
