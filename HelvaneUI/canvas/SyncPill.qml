import QtQuick
import QtQuick.Shapes
import HelvaneUI

// A branch's commits ahead (green) and behind (amber) its upstream on a
// small capsule; `ahead` and `behind` are the texts, empty for none.
Item {
    id: root

    property string ahead
    property string behind

    implicitWidth: counts.implicitWidth + 2 * RepositoryTreeLooks.pillPaddingH
    implicitHeight: counts.implicitHeight + 2 * RepositoryTreeLooks.pillPaddingV

    SmoothShape {
        anchors.fill: parent
        ShapePath {
            fillColor: RepositoryTreeLooks.pillFill
            strokeColor: "transparent"
            PathSvg { path: ShapePaths.roundedRect(root.width, root.height, root.height / 2) }
        }
    }
    Row {
        id: counts
        anchors.centerIn: parent
        spacing: RepositoryTreeLooks.pillSpacing
        Text {
            visible: root.ahead.length > 0
            textFormat: Text.PlainText
            text: root.ahead
            font: RepositoryTreeLooks.pillFont
            color: RepositoryTreeLooks.green
        }
        Text {
            visible: root.behind.length > 0
            textFormat: Text.PlainText
            text: root.behind
            font: RepositoryTreeLooks.pillFont
            color: RepositoryTreeLooks.amber
        }
    }
}
