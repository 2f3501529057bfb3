import QtQuick
import QtQuick.Templates as T
import HelvaneUI
import Cuewell

// One part of the panel's two-part switch: its symbol and title, dark on
// the pill while chosen.
T.AbstractButton {
    id: root

    property string symbol
    property bool on: false
    readonly property var look: PanelControls.segment(on)

    hoverEnabled: !Environment.isStaticRender
    leftPadding: look.paddingH
    rightPadding: look.paddingH
    topPadding: look.paddingV
    bottomPadding: look.paddingV
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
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
            textFormat: Text.PlainText
            text: root.text
            color: root.look.foreground
            font.family: Fonts.family
            font.pixelSize: Math.round(root.look.titleSize)
            font.weight: root.look.titleWeight
        }
    }
}
