pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import HelvaneUI
import Cuewell

// A text that opens a menu of plain titles when pressed; tells which one
// was chosen by its index. Opened from the keyboard, the menu starts on its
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
    onClicked: menu.openUnder()

    AppText {
        id: shown
        text: root.label
        size: root.size
        color: root.color
        maximumLineCount: 1
    }
    LineMenu {
        id: menu
        objectName: "choices"
        control: root
        onKeyboardBack: root.forceActiveFocus(Qt.TabFocusReason)

        Instantiator {
            model: root.items

            delegate: LineMenuItem {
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
