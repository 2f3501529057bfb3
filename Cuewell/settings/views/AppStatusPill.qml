import QtQuick
import HelvaneUI
import Cuewell

// A short coloured state label: a dot and the text on a capsule tinted in
// the same colour.
Item {
    id: root

    property string text
    property color color: Look.good
    readonly property apppilllook look: Look.pill(color)

    // Screen readers read the state it names.
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    implicitWidth: row.implicitWidth + 2 * look.paddingH
    implicitHeight: row.implicitHeight + 2 * look.paddingV

    Rectangle {
        objectName: "capsule"
        anchors.fill: parent
        radius: height / 2
        color: root.look.fill
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: root.look.spacing
        Rectangle {
            objectName: "dot"
            anchors.verticalCenter: parent.verticalCenter
            width: root.look.dot
            height: root.look.dot
            radius: width / 2
            color: root.look.color
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: root.text
            font.family: Fonts.family
            font.pixelSize: Math.round(root.look.fontSize)
            font.weight: root.look.fontWeight
            color: root.look.color
        }
    }
}
