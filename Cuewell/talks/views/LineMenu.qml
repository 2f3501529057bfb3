import QtQuick
import QtQuick.Controls.Basic
import Cuewell

// The menu of a line's control, opened under it. Opened while the control
// has the keyboard, it starts on its first item, and when it closes (on a
// choice or on Escape) it says so, for the keyboard to go back to the line.
Menu {
    id: root

    property Item control: null
    property bool fromKeyboard: false
    signal keyboardBack()

    function openUnder() {
        root.fromKeyboard = root.control.activeFocus;
        root.popup(root.control, 0, root.control.height);
        if (root.fromKeyboard)
            root.currentIndex = 0;
    }

    onClosed: {
        if (root.fromKeyboard) {
            root.fromKeyboard = false;
            root.keyboardBack();
        }
    }
    background: Rectangle {
        implicitWidth: 180
        color: Look.card
        border.color: Look.stroke
        radius: 6
    }
}
