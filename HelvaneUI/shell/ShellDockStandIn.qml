import QtQuick
import HelvaneUI

// Stands in for the icon dock under the expanded shell until the dock is
// built: the dock's inputs and its one signal, its height, nothing drawn.
Item {
    property var layout: null
    property string selected
    property var badges: ({})
    property bool toolsOpen: false

    signal open(string route)

    objectName: "shellDock"
    implicitHeight: ShellLooks.dockHeight
}
