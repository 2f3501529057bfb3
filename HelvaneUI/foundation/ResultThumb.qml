import QtQuick
import QtQuick.Shapes
import HelvaneUI

// A result's square thumbnail: a trend line, a ring of passed checks, the
// headline number or the symbol of its kind, on a dark tile lit by `hue`.
// `content` holds the result's content (or nothing).
Item {
    id: root

    property var content: null
    property string kind
    property color hue: Environment.palette.success
    property real size: 44

    readonly property var look: ResultThumbs.look(content, kind, size)
    readonly property real radius: 0.28 * size

    implicitWidth: size
    implicitHeight: size

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: SurfaceColours.thumbBase
    }
    SmoothShape {
        anchors.fill: parent
        ShapePath {
            strokeColor: "transparent"
            fillGradient: RadialGradient {
                centerX: root.size / 2; centerY: 0; centerRadius: root.size
                focalX: root.size / 2; focalY: 0; focalRadius: 0
                GradientStop { position: 0; color: SurfaceColours.thumbGlow(root.hue) }
                GradientStop { position: 1; color: "transparent" }
            }
            PathSvg { path: ShapePaths.roundedRect(root.size, root.size, root.radius) }
        }
    }
    Item {
        anchors.fill: parent
        clip: true

        Sparkline {
            objectName: "thumbSparkline"
            visible: root.look.visual === ResultThumbs.Sparkline
            x: 0.14 * root.size
            y: 0.24 * root.size
            width: root.size - 2 * x
            height: root.size - y
            values: visible ? root.look.values : []
            color: root.hue
        }
        CheckRing {
            objectName: "thumbRing"
            visible: root.look.visual === ResultThumbs.CheckRing
            anchors.centerIn: parent
            size: 0.72 * root.size
            ink: SurfaceColours.thumbInk
            passed: root.look.passed
            total: root.look.total
        }
        Text {
            objectName: "thumbMetric"
            visible: root.look.visual === ResultThumbs.Metric
            anchors.fill: parent
            anchors.margins: 4
            textFormat: Text.PlainText
            text: root.look.text
            font.family: Fonts.family
            font.pixelSize: Math.max(1, root.look.fontSize)
            font.weight: Font.DemiBold
            color: SurfaceColours.thumbMetric
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.max(1, root.look.fontSize / 2)
            maximumLineCount: 1
            elide: Text.ElideRight
        }
        Symbol {
            objectName: "thumbSymbol"
            visible: root.look.visual === ResultThumbs.Symbol
            anchors.centerIn: parent
            name: visible ? root.look.symbol : "sparkle"
            size: root.look.fontSize
            color: root.hue
        }
    }
    SmoothShape {
        anchors.fill: parent
        ShapePath {
            strokeColor: "transparent"
            fillColor: SurfaceColours.thumbBorder
            fillRule: ShapePath.OddEvenFill
            PathSvg { path: ShapePaths.innerBorder(root.size, root.size, root.radius, 0.5) }
        }
    }
}
