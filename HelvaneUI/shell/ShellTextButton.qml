import QtQuick
import QtQuick.Controls
import HelvaneUI

// A plain text button of the home: its title, with a symbol after it when
// `symbol` names one, in the given font and colour, with no face of its
// own. Its title is the accessible name; `help`, when given, the tooltip.
FocusableButton {
    id: root

    property string title
    property string symbol
    property font titleFont: Fonts.meta
    property color color: root.Environment.palette.secondary
    property string help

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight
    Accessible.role: Accessible.Button
    Accessible.name: title
    ToolTip.delay: ShellPageLooks.tooltipDelay
    ToolTip.visible: HoverMoves.pointed && help.length > 0
    ToolTip.text: help

    contentItem: Item {}
    Row {
        id: label
        spacing: HomeAnswerLooks.deliverySpacing
        Text {
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: root.title
            font: root.titleFont
            color: root.color
        }
        Symbol {
            visible: root.symbol.length > 0
            anchors.verticalCenter: parent.verticalCenter
            name: root.symbol
            size: root.titleFont.pixelSize
            color: root.color
        }
    }
}
