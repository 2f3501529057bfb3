import QtQuick
import HelvaneUI
import Cuewell

// A plain control of a line: a symbol, maybe a label, in one colour.
LineButton {
    id: root

    property string label
    property string symbol
    property color color: Look.soft

    implicitWidth: content.implicitWidth
    implicitHeight: Math.max(content.implicitHeight, 16)
    Accessible.name: root.label.length > 0 ? root.label : root.tooltip

    Row {
        id: content
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.symbol.length > 0
            name: root.symbol
            size: 11.5
            color: root.color
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.label.length > 0
            text: root.label
            size: 11.5
            color: root.color
        }
    }
}
