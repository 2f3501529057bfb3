import QtQuick
import QtQuick.Shapes
import HelvaneUI

// A droplet that swells out of the notch's side on a liquid neck, breaks
// free as a bubble and opens into a panel, drawn in the fixed 300 x 360
// canvas from three progress values a host animates: the neck, the black
// body with its drop shadow and a hovering drag's glow, the rim and the
// sheen. Each frame asks C++ for the geometry (`geometry`, a
// liquidGeometry) and the content placed in it lays itself out on the
// same values, on top of the tray's own layers.
Item {
    id: root

    property real appear: 0
    property real open: 0
    property real targeted: 0
    readonly property liquidGeometry geometry: LiquidTrays.geometry(appear, open, targeted, LiquidTrays.panelHeight)
    readonly property rect outer: geometry.shape
    readonly property real corner: geometry.cornerRadius
    readonly property real rim: Math.min(geometry.rimOpacity, 1)
    default property alias content: hosted.data

    width: LiquidTrays.canvasWidth
    height: LiquidTrays.canvasHeight

    SmoothShape {
        objectName: "liquidNeck"
        anchors.fill: parent
        visible: root.geometry.neckShown
        ShapePath {
            strokeColor: "transparent"
            fillColor: LiquidTrays.bodyColor
            startX: root.geometry.neckRootTop.x
            startY: root.geometry.neckRootTop.y
            PathQuad {
                x: root.geometry.neckDropTop.x
                y: root.geometry.neckDropTop.y
                controlX: root.geometry.neckUpperControl.x
                controlY: root.geometry.neckUpperControl.y
            }
            PathLine {
                x: root.geometry.neckDropBottom.x
                y: root.geometry.neckDropBottom.y
            }
            PathQuad {
                x: root.geometry.neckRootBottom.x
                y: root.geometry.neckRootBottom.y
                controlX: root.geometry.neckLowerControl.x
                controlY: root.geometry.neckLowerControl.y
            }
        }
    }

    Item {
        objectName: "liquidBody"
        x: root.outer.x
        y: root.outer.y
        width: root.outer.width
        height: root.outer.height
        opacity: root.geometry.bodyOpacity

        SoftShadow {
            objectName: "liquidShadow"
            anchors.fill: parent
            radius: root.corner
            color: LiquidTrays.shadowColor
            blur: LiquidTrays.shadowBlur
            offsetY: LiquidTrays.shadowDrop
            opacity: root.geometry.shadowOpacity
            visible: opacity > 0
        }
        SoftShadow {
            objectName: "liquidGlow"
            anchors.fill: parent
            radius: root.corner
            color: LiquidTrays.glowColor
            blur: LiquidTrays.shadowBlur
            opacity: root.geometry.glowOpacity
            visible: opacity > 0
        }
        Rectangle {
            anchors.fill: parent
            radius: root.corner
            color: LiquidTrays.bodyColor
        }
    }

    SmoothShape {
        objectName: "liquidRim"
        x: root.outer.x
        y: root.outer.y
        width: root.outer.width
        height: root.outer.height
        opacity: root.rim
        visible: opacity > 0
        ShapePath {
            strokeColor: "transparent"
            fillRule: ShapePath.OddEvenFill
            fillGradient: LinearGradient {
                x1: 0
                y1: 0
                x2: 0
                y2: root.outer.height
                GradientStop { position: 0; color: LiquidTrays.rimTop(root.targeted) }
                GradientStop { position: 1; color: LiquidTrays.rimBottom }
            }
            PathSvg { path: ShapePaths.innerBorder(root.outer.width, root.outer.height, root.corner, LiquidTrays.rimLine) }
        }
    }

    SmoothShape {
        objectName: "liquidSheen"
        x: root.outer.x
        y: root.outer.y
        width: root.outer.width
        height: root.outer.height
        opacity: root.rim
        visible: opacity > 0
        ShapePath {
            strokeColor: "transparent"
            fillGradient: RadialGradient {
                centerX: 0
                centerY: 0
                focalX: 0
                focalY: 0
                centerRadius: Math.max(root.outer.width, 0.001)
                focalRadius: 0
                GradientStop { position: 0; color: LiquidTrays.sheen }
                GradientStop { position: 1; color: LiquidTrays.sheenEnd }
            }
            PathSvg { path: ShapePaths.roundedRect(root.outer.width, root.outer.height, root.corner) }
        }
    }

    Item {
        id: hosted
        objectName: "liquidContent"
        anchors.fill: parent
    }
}
