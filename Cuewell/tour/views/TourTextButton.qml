import QtQuick
import HelvaneUI
import Cuewell

// A plain text button of the tour panel; the main one sits on the pearl
// capsule, which takes its clicks.
Item {
    id: root

    property string text
    property color ink
    property int size: 12
    property bool strong: false
    property bool pearl: false
    property real leftPadding: 0
    property real rightPadding: 0

    signal clicked

    implicitWidth: label.implicitWidth + leftPadding + rightPadding
    implicitHeight: Math.max(label.implicitHeight, 20)
    width: implicitWidth
    height: implicitHeight

    Rectangle {
        anchors.fill: parent
        visible: root.pearl
        radius: height / 2
        gradient: Gradient {
            GradientStop { position: 0; color: Look.pearlTop }
            GradientStop { position: 1; color: Look.pearlBottom }
        }
    }

    Text {
        id: label
        x: root.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        text: root.text
        font.family: Fonts.family
        font.pixelSize: root.size
        font.weight: root.strong ? Font.DemiBold : Font.Medium
        color: root.ink
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.clicked()
    }

    Accessible.role: Accessible.Button
    Accessible.name: root.text
    Accessible.onPressAction: root.clicked()
}
