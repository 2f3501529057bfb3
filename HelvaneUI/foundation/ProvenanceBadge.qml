import QtQuick
import HelvaneUI

// Says where the shown data comes from ("fixture", "localRunner"); data of
// the connect service ("connect") shows nothing and takes no room.
Item {
    id: root

    property string provenance: "fixture"
    property bool compact: false

    readonly property string label: ThemeLooks.provenanceLabel(provenance, compact)

    visible: label.length > 0
    implicitWidth: visible ? text.implicitWidth + 12 : 0
    implicitHeight: visible ? text.implicitHeight + 6 : 0
    Accessible.role: Accessible.StaticText
    Accessible.name: ThemeLooks.provenanceAccessibleLabel

    Rectangle {
        anchors.fill: parent
        radius: 5
        color: SurfaceColours.badgeFill
    }
    Text {
        id: text
        anchors.centerIn: parent
        textFormat: Text.PlainText
        text: root.label
        font.family: Fonts.family
        font.pixelSize: 10
        font.weight: Font.Medium
        color: SurfaceColours.badgeText
    }
}
