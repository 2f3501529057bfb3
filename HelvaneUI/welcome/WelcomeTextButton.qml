import QtQuick
import HelvaneUI

// A plain text button of the welcome steps: the label alone, no bezel,
// faded while disabled. A click leaves the keyboard with the panel.
FocusableButton {
    id: root

    property real fontSize: MacWelcomeLooks.smallFont
    property int fontWeight: Font.Normal
    property color textColour: root.Environment.palette.secondary

    focusPolicy: Qt.TabFocus
    padding: 0
    implicitWidth: implicitContentWidth
    implicitHeight: implicitContentHeight
    opacity: enabled ? 1 : MacWelcomeLooks.disabledOpacity
    Accessible.role: Accessible.Button
    Accessible.name: text

    contentItem: Text {
        text: root.text
        textFormat: Text.PlainText
        font.family: Fonts.family
        font.pixelSize: root.fontSize
        font.weight: root.fontWeight
        color: root.textColour
    }
}
