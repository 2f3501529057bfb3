import QtQuick
import QtQuick.Controls
import HelvaneUI

// A plain button of the Chat page on a capsule: a symbol, its title and an
// optional trailing symbol, inset on the given fill. Its title is the
// accessible name; `help`, when given, the tooltip.
FocusableButton {
    id: root

    property string symbol
    property real symbolSize: ChatLooks.labelSymbolSize
    property color symbolColor: root.Environment.palette.secondary
    property string title
    property font titleFont: ChatLooks.earlierFont
    property color titleColor: root.Environment.palette.secondary
    property string trailingSymbol
    property real trailingSize: ChatLooks.chevronSize
    property real paddingH: ChatLooks.earlierPaddingH
    property real paddingV: ChatLooks.earlierPaddingV
    property color fill: ChatLooks.capsuleFill(root.Environment.palette)
    // A shadow under the capsule, none while transparent.
    property color shadow: "transparent"
    property real shadowBlur: 0
    property string help

    ringRadius: height / 2
    implicitWidth: face.implicitWidth + 2 * paddingH
    implicitHeight: face.implicitHeight + 2 * paddingV
    Accessible.role: Accessible.Button
    Accessible.name: title
    ToolTip.delay: ShellPageLooks.tooltipDelay
    ToolTip.visible: HoverMoves.pointed && help.length > 0
    ToolTip.text: help

    background: Item {
        SoftShadow {
            anchors.fill: parent
            visible: root.shadow.a > 0
            radius: height / 2
            color: root.shadow
            blur: root.shadowBlur
        }
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: root.fill
        }
    }
    contentItem: Item {}
    Row {
        id: face
        anchors.centerIn: parent
        spacing: ChatLooks.faceSpacing
        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: root.symbol
            size: root.symbolSize
            color: root.symbolColor
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            maximumLineCount: 1
            elide: Text.ElideRight
            text: root.title
            font: root.titleFont
            color: root.titleColor
        }
        Symbol {
            visible: root.trailingSymbol.length > 0
            anchors.verticalCenter: parent.verticalCenter
            name: root.trailingSymbol
            size: root.trailingSize
            color: root.Environment.palette.muted
        }
    }
}
