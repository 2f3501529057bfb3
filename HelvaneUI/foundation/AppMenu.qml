import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import HelvaneUI

// The product's own menu: a dark rounded card of `AppMenuItem`s, worked by
// the pointer or by the keyboard (the arrow keys move, Return, Enter or
// Space pick, Escape closes). Opened from a control the keyboard is on (a
// click that gave it the focus does not count), it starts on its first item
// and gives the keyboard back to that control when it closes.
Menu {
    id: root

    property T.Control opener: null
    property bool fromKeyboard: false
    // Every item's symbol, empty where it has none.
    readonly property list<string> itemSymbols: Array.from({ length: root.count },
                                                           (_, index) => (root.itemAt(index) as AppMenuItem)?.symbol ?? "")
    // Where any item has a symbol, every title starts after a symbol's room.
    readonly property bool symbolColumn: ControlLooks.keepsSymbolColumn(root.itemSymbols)

    // Below `control`, its leading edge at the control's.
    function openUnder(control: T.Control) {
        root.openFrom(control, 0);
    }

    // Below `control`, its trailing edge at the control's.
    function openUnderEnd(control: T.Control) {
        root.openFrom(control, control.width - root.width);
    }

    function openFrom(control: T.Control, x: real) {
        root.opener = control;
        root.fromKeyboard = control.visualFocus;
        root.popup(control, x, control.height);
        if (root.fromKeyboard)
            root.currentIndex = 0;
    }

    onClosed: {
        if (root.fromKeyboard && root.opener) {
            root.fromKeyboard = false;
            root.opener.forceActiveFocus(Qt.TabFocusReason);
        }
    }

    padding: ControlLooks.menuPadding
    delegate: AppMenuItem {}
    background: Rectangle {
        objectName: "appMenuCard"
        implicitWidth: ControlLooks.menuWidth
        radius: ControlLooks.menuRadius
        color: ControlLooks.menuFill
        border.width: ControlLooks.menuStrokeWidth
        border.color: ControlLooks.menuStroke
    }
}
