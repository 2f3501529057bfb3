import QtQuick
import HelvaneUI

// A round 26-point button with a symbol, for the headers and rows of the
// notch's surfaces. It calls `clicked` once per press and has no disabled
// or busy look.
FocusableButton {
    id: root

    property string symbol
    property string label

    ringRadius: height / 2
    implicitWidth: NotchRowLooks.iconButtonSide
    implicitHeight: NotchRowLooks.iconButtonSide
    Accessible.role: Accessible.Button
    Accessible.name: label

    contentItem: Item {
        Symbol {
            anchors.centerIn: parent
            name: root.symbol
            size: NotchRowLooks.iconButtonFont.pixelSize
            color: root.Environment.palette.secondary
        }
    }
    background: Rectangle {
        radius: width / 2
        gradient: Gradient {
            GradientStop { position: 0; color: NotchRowLooks.iconButtonTop }
            GradientStop { position: 1; color: NotchRowLooks.iconButtonBottom }
        }
        border.width: 0.5
        border.color: NotchRowLooks.iconButtonRim
    }
}
