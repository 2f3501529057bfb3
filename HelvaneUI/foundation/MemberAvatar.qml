import QtQuick
import HelvaneUI

// A person's initial on a grey disc with a dark rim.
Item {
    id: root

    property string name
    property real size: 24

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(90 / 255, 90 / 255, 96 / 255, 1) }
            GradientStop { position: 1; color: Qt.rgba(90 / 255, 90 / 255, 96 / 255, 0.6) }
        }
        border.width: 1.5
        border.color: Qt.rgba(0, 0, 0, 0.6)
    }
    Text {
        anchors.centerIn: parent
        textFormat: Text.PlainText
        text: IdentityLooks.memberInitial(root.name)
        font.family: Fonts.family
        font.pixelSize: 0.46 * root.size
        font.weight: Font.DemiBold
        color: Qt.rgba(1, 1, 1, 0.95)
    }
}
