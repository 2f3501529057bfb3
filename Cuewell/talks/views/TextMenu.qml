pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import HelvaneUI
import Cuewell

// A text that opens the product's menu of plain titles when pressed, or on
// the menu key or Shift+F10 while it has the keyboard; tells which one was
// chosen by its index. Opened from the keyboard, the menu starts on its
// first title and gives the keyboard back to the text when it closes.
LineButton {
    id: root

    property string label
    property var items: []
    property color color: Look.soft
    property real size: 11.5
    signal chosen(int index)

    implicitWidth: shown.implicitWidth
    implicitHeight: shown.implicitHeight
    Accessible.role: Accessible.ButtonMenu
    Accessible.name: root.label
    opensMenu: true
    onClicked: menu.openUnder(root)

    AppText {
        id: shown
        text: root.label
        size: root.size
        color: root.color
        maximumLineCount: 1
    }
    AppMenu {
        id: menu
        objectName: "choices"

        Instantiator {
            model: root.items

            delegate: AppMenuItem {
                id: entry

                required property int index
                required property string modelData

                text: entry.modelData
                onTriggered: root.chosen(entry.index)
            }
            onObjectAdded: (index, object) => menu.insertItem(index, object)
            onObjectRemoved: (index, object) => menu.removeItem(object)
        }
    }
}
