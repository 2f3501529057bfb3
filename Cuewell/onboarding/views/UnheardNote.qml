import QtQuick
import HelvaneUI

// Beside a narrated panel's voice button: the capsule that says the
// narration cannot be played while the voice is on, in the button's
// "Sound off" look, with why in its tip and its accessible name.
Rectangle {
    id: root

    property string text
    property string tip
    property color ink
    property color fill

    width: label.implicitWidth + 16
    height: 20
    radius: height / 2
    color: root.fill

    Text {
        id: label
        anchors.centerIn: parent
        text: root.text
        textFormat: Text.PlainText
        font.family: Fonts.family
        font.pixelSize: 11
        font.weight: Font.DemiBold
        color: root.ink
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: !root.Environment.isStaticRender
    }

    AppToolTip {
        visible: area.HoverMoves.pointed
        text: root.tip
    }

    Accessible.role: Accessible.StaticText
    Accessible.name: root.tip
}
