import QtQuick
import QtQuick.Templates as T
import HelvaneUI

// A round 24-point control of the calendar holding one symbol.
T.AbstractButton {
    id: root

    property string symbol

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
