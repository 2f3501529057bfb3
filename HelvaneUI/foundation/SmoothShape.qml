import QtQuick
import QtQuick.Shapes
import HelvaneUI

// A shape with smooth edges under every renderer. Qt Quick fills shapes on
// the GPU without antialiasing, so there the shape is drawn through a
// multisampled layer reaching a little past its bounds; the software
// renderer antialiases shapes itself and draws it directly.
Shape {
    layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
    layer.samples: ShapePaths.edgeSamples
    layer.smooth: true
    layer.sourceRect: Qt.rect(-ShapePaths.edgeReach, -ShapePaths.edgeReach, width + 2 * ShapePaths.edgeReach,
                              height + 2 * ShapePaths.edgeReach)
}
