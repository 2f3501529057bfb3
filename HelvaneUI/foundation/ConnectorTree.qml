import QtQuick
import HelvaneUI

// Content set in by `indent` with a thin connector line down its leading
// side, 9 points in from the tree's edge.
Item {
    id: root

    property real indent: 16
    default property alias content: holder.data

    implicitWidth: 9 + indent + holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder
        x: 9 + root.indent
        width: Math.max(0, root.width - x)
        height: childrenRect.height
    }
    Rectangle {
        x: 9
        y: 6
        width: 1
        height: ThemeLooks.connectorLineHeight(root.implicitHeight)
        color: root.Environment.palette.connector
    }
}
