import QtQuick
import QtQuick.Shapes
import HelvaneUI

// A row of a tree set in by `indent`, joined to the line above it by a
// rounded elbow that ends 5 points before the row.
Item {
    id: root

    property real indent: 26
    default property alias row: holder.data

    implicitWidth: indent + holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder
        x: root.indent
        width: Math.max(0, root.width - x)
        height: childrenRect.height
    }
    SmoothShape {
        objectName: "treeRowElbow"
        y: -ThemeLooks.treeRowElbowRise
        width: ThemeLooks.treeRowElbowWidth(root.indent)
        height: ThemeLooks.treeRowElbowHeight
        ShapePath {
            fillColor: "transparent"
            strokeColor: root.Environment.palette.connector
            strokeWidth: 1
            capStyle: ShapePath.FlatCap
            joinStyle: ShapePath.MiterJoin
            PathSvg {
                path: ThemeLooks.elbowPath(ThemeLooks.treeRowElbowWidth(root.indent), ThemeLooks.treeRowElbowHeight)
            }
        }
    }
}
