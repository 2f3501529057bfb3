import QtQuick
import HelvaneUI

// A text field row of the welcome panel: the placeholder, the text, the
// monospaced face where `mono` asks for it, on the panel's dark rounded
// field.
Rectangle {
    id: root

    property string placeholder
    property string text
    property bool mono: false
    signal edited(string text)

    implicitHeight: MacWelcomeLooks.fieldHeight
    implicitWidth: 200
    radius: MacWelcomeLooks.fieldRadius
    color: MacWelcomeLooks.fieldColour

    AdaptiveTextField {
        anchors.fill: parent
        anchors.leftMargin: MacWelcomeLooks.fieldPadding
        anchors.rightMargin: MacWelcomeLooks.fieldPadding
        placeholder: root.placeholder
        text: root.text
        controlled: true
        font.family: root.mono ? Fonts.mono.family : Fonts.family
        font.pixelSize: MacWelcomeLooks.fieldFont
        textColor: root.Environment.palette.primary
        onEdited: text => root.edited(text)
    }
}
