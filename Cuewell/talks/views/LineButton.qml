import QtQuick
import QtQuick.Controls.Basic
import HelvaneUI
import Cuewell

// A control of the flow editor's lines that the user presses: with a click,
// with Space or Return once Tab brought the keyboard to it, or through a
// screen reader. The press is the control's alone, never also a press on
// the card it lies on; a ring round it shows it has the keyboard. Dimmed
// and out of Tab's way while it is disabled. A control that opens a menu
// (`opensMenu`) opens it on the menu key or Shift+F10 too.
Item {
    id: root

    property string tooltip
    // The corners of the ring, round the control's own shape.
    property real ringRadius: 4
    property bool opensMenu: false
    signal clicked()

    activeFocusOnTab: true
    opacity: root.enabled ? 1 : 0.5
    Accessible.role: Accessible.Button
    Accessible.focusable: true
    Accessible.focused: root.activeFocus
    Accessible.onPressAction: if (root.enabled) root.clicked()
    Keys.onSpacePressed: event => root.pressedByKey(event)
    Keys.onReturnPressed: event => root.pressedByKey(event)
    Keys.onEnterPressed: event => root.pressedByKey(event)
    Keys.onPressed: event => {
        if (root.opensMenu && ControlLooks.opensContextMenu(event.key, event.modifiers))
            root.pressedByKey(event);
    }

    function pressedByKey(event) {
        event.accepted = true;
        if (!event.isAutoRepeat)
            root.clicked();
    }

    FocusRing {
        visible: root.activeFocus
        cornerRadius: root.ringRadius
    }
    HoverHandler {
        id: hover
        enabled: !root.Environment.isStaticRender
    }
    ToolTip.visible: hover.HoverMoves.pointed && root.tooltip.length > 0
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
