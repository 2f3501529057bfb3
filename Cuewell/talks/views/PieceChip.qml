import QtQuick
import HelvaneUI
import Cuewell

// A piece of a slide as a capsule, strong or quiet, with an optional
// symbol after its name; the whole capsule takes clicks.
LineButton {
    id: root

    property bool strong: true
    property string label
    property string symbol
    readonly property var look: FlowLook.chip(root.strong)

    implicitWidth: content.implicitWidth + 16
    implicitHeight: 22
    ringRadius: height / 2
    Accessible.name: root.label

    Rectangle {
        objectName: "capsule"
        anchors.fill: parent
        radius: height / 2
        color: root.look.fill
    }
    Row {
        id: content
        anchors.centerIn: parent
        spacing: 4

        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            size: 11
            font.weight: Font.Medium
            color: root.look.color
            maximumLineCount: 1
        }
        Symbol {
            objectName: "mark"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.symbol.length > 0
            name: root.symbol
            size: FlowLook.chipMarkSize
            leastLineWidth: FlowLook.chipMarkLineWidth
            color: Look.faint
        }
    }
}
