import QtQuick
import HelvaneUI

// A helper agent in the network diagram: its provider's running tile, or a
// chip symbol on a faint tile without one, and its task under it.
Column {
    id: root

    // A provider's raw value; empty for none.
    property string provider
    property string task

    spacing: NetworkLooks.nodeSpacing

    ProviderTile {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.provider.length > 0
        provider: visible ? root.provider : "claude"
        size: NetworkLooks.helperSize
        // A hidden tile pulses no live dot.
        running: visible
    }
    Rectangle {
        objectName: "networkHelperChip"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.provider.length === 0
        width: NetworkLooks.helperSize
        height: NetworkLooks.helperSize
        radius: NetworkLooks.helperRadius
        color: NetworkLooks.helperTileFill

        Symbol {
            anchors.centerIn: parent
            name: NetworkLooks.helperSymbol
            size: NetworkLooks.helperSymbolSize
            color: root.Environment.palette.primary
        }
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, NetworkLooks.helperCaptionWidth)
        text: root.task
        textFormat: Text.PlainText
        maximumLineCount: 1
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        font: NetworkLooks.captionFont
        color: root.Environment.palette.secondary
    }
}
