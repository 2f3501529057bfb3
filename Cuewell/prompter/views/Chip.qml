import QtQuick
import QtQuick.Templates as T
import HelvaneUI
import Cuewell

// A small capsule toggle of the prompter's panel: a symbol, a title and
// optionally the key text, drawn lit while `on`. With `bare` the chip shows
// its symbol only. `fixedWidth` above 0 gives it that width.
T.AbstractButton {
    id: root

    property string symbol
    property bool on: false
    property bool bare: false
    property string keys
    property real fixedWidth: 0
    readonly property var look: PanelControls.chip(on, bare, fixedWidth > 0)

    hoverEnabled: !Environment.isStaticRender
    // A chip of fixed width centres its content in it.
    leftPadding: fixedWidth > 0 ? (fixedWidth - implicitContentWidth) / 2 : look.paddingH
    rightPadding: fixedWidth > 0 ? 0 : look.paddingH
    topPadding: look.paddingV
    bottomPadding: look.paddingV
    implicitWidth: fixedWidth > 0 ? fixedWidth : implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    Accessible.name: text

    contentItem: Row {
        spacing: root.look.spacing
        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: root.symbol
            size: root.look.symbolSize
            color: root.look.foreground
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.look.showTitle
            textFormat: Text.PlainText
            text: root.text
            color: root.look.foreground
            font.family: Fonts.family
            font.pixelSize: Math.round(root.look.titleSize)
            font.weight: root.look.titleWeight
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.look.showTitle && root.keys.length > 0
            textFormat: Text.PlainText
            text: root.keys
            color: root.look.foreground
            opacity: root.look.keysOpacity
            font.family: Fonts.family
            font.pixelSize: Math.round(root.look.keysSize)
            font.weight: root.look.titleWeight
        }
    }

    background: Rectangle {
        radius: height / 2
        color: root.look.fill
        Behavior on color {
            enabled: PanelControls.chipMotion.animated && !root.Environment.reduceMotion
            ColorAnimation {
                duration: PanelControls.chipMotion.duration
                easing: PanelControls.chipMotion.easing
            }
        }
    }
}
