import QtQuick
import QtQuick.Controls.Basic
import HelvaneUI
import Cuewell

// A piece of a slide as a capsule, strong or quiet, with an optional
// symbol after its name; the whole capsule takes clicks.
Rectangle {
    id: root

    property bool strong: true
    property string label
    property string symbol
    property string tooltip
    readonly property var look: FlowLook.chip(root.strong)
    readonly property var mark: FlowLook.chipMark
    signal clicked()

    implicitWidth: content.implicitWidth + 16
    implicitHeight: 22
    radius: height / 2
    color: root.look.fill
    opacity: root.enabled ? 1 : 0.5
    Accessible.role: Accessible.Button
    Accessible.name: root.label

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
        Item {
            objectName: "mark"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.symbol.length > 0
            implicitWidth: root.mark.extent
            implicitHeight: root.mark.extent

            Symbol {
                anchors.centerIn: parent
                name: root.symbol
                size: root.mark.box
                leastLineWidth: root.mark.lineWidth
                color: Look.faint
            }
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
