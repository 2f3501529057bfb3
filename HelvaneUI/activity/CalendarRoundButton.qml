import QtQuick
import HelvaneUI

// A round 24-point control of the calendar holding one symbol.
FocusableButton {
    id: root

    property string symbol

    ringRadius: width / 2
    implicitWidth: 24
    implicitHeight: 24
    Accessible.name: symbol
    background: Rectangle {
        radius: width / 2
        color: CalendarLooks.controlFill
    }
    contentItem: Item {
        Symbol {
            anchors.centerIn: parent
            name: root.symbol
            size: CalendarLooks.navFont.pixelSize
            color: root.Environment.palette.primary
        }
    }
}
