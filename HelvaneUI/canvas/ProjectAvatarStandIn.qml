import QtQuick
import HelvaneUI

// Stands in for the project picture until that view is built: it takes the
// real view's arguments, keeps its size and draws nothing.
Item {
    property string projectId
    property string name
    property var icon
    property real size: 18

    implicitWidth: size
    implicitHeight: size
}
