import QtQuick
import QtQuick.Shapes
import HelvaneUI

// A speech bubble's outline, filled and stroked: a rounded rectangle with
// its tail on the left, on the right, on top or none. The tail lies
// outside the item, which reserves no room for it.
Item {
    id: root

    // "leading", "trailing", "top" or "none".
    property string tail: "leading"
    property real radius: RichBlockLooks.bubbleRadius
    property color fillColor: RichBlockLooks.bubbleFill
    property color strokeColor: "transparent"
    property real strokeWidth: RichBlockLooks.bubbleOutlineWidth
    readonly property string outline: RichBlockLooks.bubblePath(width, height, tail, radius,
                                                                RichBlockLooks.bubbleTailReach)
    readonly property string silhouette: RichBlockLooks.bubbleSilhouette(width, height, tail, radius,
                                                                         RichBlockLooks.bubbleTailReach)

    SmoothShape {
        objectName: "bubbleOutline"
        x: -RichBlockLooks.bubbleTailReach
        y: -RichBlockLooks.bubbleTailReach
        width: root.width + 2 * RichBlockLooks.bubbleTailReach
        height: root.height + 2 * RichBlockLooks.bubbleTailReach

        ShapePath {
            fillColor: root.fillColor
            fillRule: ShapePath.WindingFill
            strokeColor: "transparent"
            PathSvg { path: root.silhouette }
        }
        ShapePath {
            fillColor: "transparent"
            strokeColor: root.strokeColor
            strokeWidth: root.strokeWidth
            PathSvg { path: root.outline }
        }
    }
}
