import QtQuick
import QtQuick.Shapes
import HelvaneUI

// The phone kit's glass: a pill (or, with `circle`, a circle of the frame's
// shorter side, centred) filled with a dark vertical gradient, and over
// the content a thin ring inside the outline, brighter at the top. The
// caller sizes it; it adds no padding, shadow or blur.
Item {
    id: root

    property bool circle: false
    default property alias content: holder.data

    readonly property real shapeWidth: circle ? PhoneTokens.circleSide(width, height) : width
    readonly property real shapeHeight: circle ? PhoneTokens.circleSide(width, height) : height

    SmoothShape {
        id: glass
        objectName: "glassBody"
        x: (root.width - root.shapeWidth) / 2
        y: (root.height - root.shapeHeight) / 2
        width: root.shapeWidth
        height: root.shapeHeight
        ShapePath {
            strokeColor: "transparent"
            fillGradient: LinearGradient {
                x1: 0; y1: 0; x2: 0; y2: root.shapeHeight
                GradientStop { position: 0; color: PhoneTokens.glassTop }
                GradientStop { position: 1; color: PhoneTokens.glassBottom }
            }
            PathSvg { path: ShapePaths.roundedRect(root.shapeWidth, root.shapeHeight, root.shapeHeight / 2) }
        }
    }

    Item {
        id: holder
        anchors.fill: parent
    }

    SmoothShape {
        objectName: "glassRing"
        x: glass.x
        y: glass.y
        width: root.shapeWidth
        height: root.shapeHeight
        ShapePath {
            strokeColor: "transparent"
            fillRule: ShapePath.OddEvenFill
            fillGradient: LinearGradient {
                x1: 0; y1: 0; x2: 0; y2: root.shapeHeight
                GradientStop { position: 0; color: PhoneTokens.glassStrokeTop }
                GradientStop { position: 1; color: PhoneTokens.glassStrokeBottom }
            }
            PathSvg {
                path: ShapePaths.innerBorder(root.shapeWidth, root.shapeHeight, root.shapeHeight / 2,
                                             PhoneTokens.glassStroke)
            }
        }
    }
}
