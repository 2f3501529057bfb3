import QtQuick
import QtQuick.Controls.Basic
import HelvaneUI
import Cuewell

// A plain control of a line: a symbol, maybe a label, in one colour;
// dimmed and deaf to clicks while it is disabled.
Item {
    id: root

    property string label
    property string symbol
    property color color: Look.soft
    property string tooltip
    signal clicked()

    implicitWidth: content.implicitWidth
    implicitHeight: Math.max(content.implicitHeight, 16)
    opacity: root.enabled ? 1 : 0.5
    Accessible.role: Accessible.Button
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
    HoverHandler {
        id: hover
        enabled: !root.Environment.isStaticRender
    }
    ToolTip.visible: root.tooltip.length > 0 && hover.hovered
    ToolTip.text: root.tooltip
    ToolTip.delay: FlowLook.tooltipDelay
    TapHandler {
        // The press is this control's alone, so a card it lies on does
        // not take the click as its own too.
        gesturePolicy: TapHandler.ReleaseWithinBounds
        enabled: root.enabled
        onTapped: root.clicked()
    }
}
