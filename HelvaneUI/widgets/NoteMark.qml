import QtQuick
import HelvaneUI

// A mark on a quick note's row that acts on a click: its symbol alone in
// its colour, no chrome.
Item {
    id: root

    property string symbol
    property real symbolSize
    property color color
    property string label

    signal activated()

    implicitWidth: symbolSize
    implicitHeight: symbolSize
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: root.activated()

    Symbol {
        anchors.centerIn: parent
        name: root.symbol
        size: root.symbolSize
        color: root.color
    }
    TapHandler {
        enabled: !root.Environment.isStaticRender
        onTapped: root.activated()
    }
}
