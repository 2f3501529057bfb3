import QtQuick
import QtQuick.Controls.Basic
import HelvaneUI
import Cuewell

// A button of the editor's controls: a symbol and maybe a label, 7 apart,
// with a tooltip. Tab reaches it; Space or Return presses it.
AppButton {
    id: root

    property string symbol
    property string tooltip

    Accessible.name: root.text.length > 0 ? root.text : root.tooltip
    Keys.onReturnPressed: event => root.pressedByKey(event)
    Keys.onEnterPressed: event => root.pressedByKey(event)

    function pressedByKey(event) {
        event.accepted = true;
        if (!event.isAutoRepeat)
            root.clicked();
    }

    HoverHandler {
        id: hover
        enabled: !root.Environment.isStaticRender
    }
    ToolTip.visible: hover.HoverMoves.pointed && root.tooltip.length > 0
    ToolTip.text: root.tooltip
    ToolTip.delay: FlowLook.tooltipDelay

    contentItem: Item {
        implicitWidth: children[0].implicitWidth
        implicitHeight: children[0].implicitHeight

        Row {
            anchors.centerIn: parent
            spacing: 7

            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.symbol.length > 0
                name: root.symbol
                size: root.font.pixelSize
                color: root.look.foreground
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.text.length > 0
                textFormat: Text.PlainText
                text: root.text
                font: root.font
                color: root.look.foreground
            }
        }
    }
}
