import QtQuick
import HelvaneUI

// A person's initial on a grey disc with a dark rim.
Item {
    id: root

    property string name
    property real size: 24
    readonly property var look: IdentityLooks.memberAvatar()

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        gradient: Gradient {
            GradientStop { position: 0; color: root.look.top }
            GradientStop { position: 1; color: root.look.bottom }
        }
        border.width: 1.5
        border.color: root.look.rim
    }
    Text {
        anchors.centerIn: parent
        textFormat: Text.PlainText
        text: IdentityLooks.memberInitial(root.name)
        font.family: Fonts.family
        font.pixelSize: 0.46 * root.size
        font.weight: Font.DemiBold
        color: root.look.ink
    }
}
