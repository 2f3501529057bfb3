import QtQuick
import QtQuick.Controls
import HelvaneUI

// The hairline between groups of a product menu's items.
MenuSeparator {
    topPadding: ControlLooks.menuPadding
    bottomPadding: ControlLooks.menuPadding
    contentItem: Rectangle {
        implicitHeight: 1
        color: ControlLooks.menuStroke
    }
}
