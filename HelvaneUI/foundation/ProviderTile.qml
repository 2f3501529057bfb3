import QtQuick
import QtQuick.Shapes
import HelvaneUI

// A provider's mark on a small dark tile, with a green live dot over its
// bottom-trailing corner while the provider is running; the dot's ring
// pulses unless `pulses` is off (a view whose frames another timeline
// paces keeps the dot still).
Item {
    id: root

    property string provider: "claude"
    property real size: 32
    property bool running: false
    property bool pulses: true

    readonly property real radius: 0.28 * size

    implicitWidth: size
    implicitHeight: size

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: SurfaceColours.tileBase
    }
    Rectangle {
        anchors.fill: parent
        radius: root.radius
        gradient: Gradient {
            GradientStop { position: 0; color: SurfaceColours.tileSheen }
            GradientStop { position: 1; color: "transparent" }
        }
    }
    SmoothShape {
        anchors.fill: parent
        ShapePath {
            strokeColor: "transparent"
            fillRule: ShapePath.OddEvenFill
            fillGradient: LinearGradient {
                x1: 0; y1: 0; x2: 0; y2: root.size
                GradientStop { position: 0; color: SurfaceColours.tileBorderTop }
                GradientStop { position: 1; color: SurfaceColours.tileBorderBottom }
            }
            PathSvg { path: ShapePaths.innerBorder(root.size, root.size, root.radius, 0.6) }
        }
    }
    BrandLogo {
        anchors.centerIn: parent
        markId: root.provider
        size: 0.58 * root.size
    }
    LiveDot {
        objectName: "providerTileDot"
        visible: root.running
        active: root.running && root.pulses
        color: SurfaceColours.tileLive
        size: 0.24 * root.size
        x: root.size - size + 0.08 * root.size
        y: root.size - size + 0.08 * root.size
    }
}
