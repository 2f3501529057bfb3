import QtQuick
import QtQuick.Controls
import HelvaneUI

// A row's symbol button of the NOW card, with its help as a tooltip.
FocusableButton {
    id: root

    property string symbol
    property string help

    implicitWidth: 16
    implicitHeight: 16
    hoverEnabled: !Environment.isStaticRender
    Accessible.name: help
    ToolTip.visible: HoverMoves.pointed && help.length > 0
    ToolTip.text: help

    Symbol {
        anchors.centerIn: parent
        name: root.symbol
        size: 13
        color: root.Environment.palette.secondary
    }
}
