import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import HelvaneUI

// The product's own menu: a dark rounded card of `AppMenuItem`s, worked by
// the pointer or by the keyboard (the arrow keys move, Return, Enter or
// Space pick, Escape closes). Opened from a control the keyboard is on (a
// click that gave it the focus does not count), it starts on its first item
// that can be picked and gives the keyboard back to that control when it
// closes. The control may be a plain item, which has the keyboard only
// when the keyboard brought it there.
Menu {
    id: root

    property Item opener: null
    property bool fromKeyboard: false
    // The symbol each item keeps room for, empty where it has none.
    readonly property list<string> itemSymbols: Array.from({ length: root.count },
                                                           (_, index) => (root.itemAt(index) as AppMenuItem)?.columnSymbol ?? "")
    // Where any item has a symbol or is a choice, every title starts after a
    // symbol's room.
    readonly property bool symbolColumn: ControlLooks.keepsSymbolColumn(root.itemSymbols)

    // Below `control`, its leading edge at the control's.
    function openUnder(control: Item) {
        root.openFrom(control, 0);
    }

    // Below `control`, its trailing edge at the control's.
    function openUnderEnd(control: Item) {
        root.openFrom(control, control.width - root.width);
    }

    function openFrom(control: Item, x: real) {
        root.opener = control;
        root.fromKeyboard = (control as T.Control)?.visualFocus ?? control.activeFocus;
        root.popup(control, x, control.height);
        if (root.fromKeyboard)
            root.currentIndex = root.firstPickable();
    }

    // The first item that can be picked: a menu may begin with a section's
    // title.
    function firstPickable(): int {
        for (let index = 0; index < root.count; ++index) {
            if (root.itemAt(index)?.enabled)
                return index;
        }
        return -1;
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
