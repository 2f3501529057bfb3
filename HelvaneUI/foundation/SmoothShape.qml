import QtQuick
import QtQuick.Shapes
import HelvaneUI

// A shape with smooth edges under every renderer; its paths are its
// children. The shape is drawn through a layer on a frame reaching a little
// past the shape's bounds, so that edge and stroke pixels just outside them
// are kept; the layer fills its own frame one to one (a layer on the shape
// itself would squeeze a wider picture into the shape's bounds). Qt Quick
// fills shapes on the GPU without antialiasing, so there the layer is
// multisampled. The software renderer antialiases shapes itself, but draws
// a shape lying wholly outside the items that clip it as if nothing clipped
// it (over the page below a scrolled list); its picture in a layer is cut
// like any other, so there the layer is kept for a shape that may be
// clipped.
Item {
    id: root

    default property alias paths: shape.data
    // Whether an item above may clip the shape away. A shape that is never
    // clipped (a window's own outline) draws directly under the software
    // renderer, which saves copying its layer at every change.
    property bool clipped: true

    Item {
        x: -ShapePaths.edgeReach
        y: -ShapePaths.edgeReach
        width: root.width + 2 * ShapePaths.edgeReach
        height: root.height + 2 * ShapePaths.edgeReach
        layer.enabled: root.clipped || GraphicsInfo.api !== GraphicsInfo.Software
        layer.samples: ShapePaths.edgeSamples
        layer.smooth: true

        Shape {
            id: shape
            x: ShapePaths.edgeReach
            y: ShapePaths.edgeReach
            width: root.width
            height: root.height
        }
    }
}
