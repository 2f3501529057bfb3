import QtQuick
import HelvaneUI

// The square mark of an AI provider: its glyph in its accent colour on a
// dark rounded square.
Item {
    id: root

    property string provider: "claude"
    property real size: 28

    readonly property var look: ThemeLooks.agentLogo(provider, size)

    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.Graphic
    Accessible.name: look.label

    Rectangle {
        anchors.fill: parent
        radius: root.size * 0.3
        color: root.look.fill
    }
    Text {
        anchors.centerIn: parent
        textFormat: Text.PlainText
        text: root.look.glyph
        font.family: Fonts.family
        font.pixelSize: root.look.glyphSize
        font.weight: Font.DemiBold
        color: root.look.color
    }
}
