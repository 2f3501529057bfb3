import QtQuick
import HelvaneUI

// A round button of the daily limit's stepper, faded while it cannot step.
FocusableButton {
    id: root

    property string symbol
    property string accessibleName

    ringRadius: width / 2
    implicitWidth: ProjectPageLooks.stepSide
    implicitHeight: ProjectPageLooks.stepSide
    hoverEnabled: !Environment.isStaticRender
    opacity: enabled ? 1 : ProjectPageLooks.disabledOpacity
    Accessible.role: Accessible.Button
    Accessible.name: root.accessibleName

    background: Rectangle {
        radius: width / 2
        color: ProjectPageLooks.chipFill
    }
    contentItem: Item {
        Symbol {
            anchors.centerIn: parent
            name: root.symbol
            size: ProjectPageLooks.stepSymbolSize
            color: root.Environment.palette.primary
        }
    }
}
