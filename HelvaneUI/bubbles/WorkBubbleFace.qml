import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import HelvaneUI

// The work bubble's round face, read normally inside the mirrored neck:
// a faint ring, the overall progress as an arc from the top (or a short
// arc turning once every 1.4 s while work without progress runs, still in
// a still picture), the count of running work or a check or warning mark,
// and a warning dot when something is in trouble. It fades in over the
// last of the appearing and out as the panel opens, and while the panel is
// less than half open a tap inside its circle toggles the bubble.
Item {
    id: root

    property liquidGeometry geometry
    property WorkBubbleModel model: WorkBubbleModel {}
    readonly property rect bubble: geometry.bubble
    readonly property bool still: root.Environment.isStaticRender
    readonly property real ringSize: Math.max(0, width - 2 * WorkBubbleLooks.ringInset)

    signal toggle()

    x: bubble.x
    y: bubble.y
    width: bubble.width
    height: bubble.height
    opacity: LiquidTrays.faceOpacity(geometry.appear, geometry.open)
    enabled: LiquidTrays.faceTakesPresses(geometry.open)
    transform: Scale { xScale: -1; origin.x: root.width / 2 }
    containmentMask: CircleMask {
        width: root.width
        height: root.height
        diameter: Math.min(root.width, root.height)
    }

    TapHandler {
        objectName: "workFaceTap"
        onTapped: root.toggle()
    }
    HoverHandler {
        id: pointer
        enabled: !root.still
    }
    ToolTip.delay: WorkBubbleLooks.tooltipDelay
    ToolTip.visible: pointer.HoverMoves.pointed && root.enabled
    ToolTip.text: root.model.tooltip

    Shape {
        objectName: "workRing"
        anchors.fill: parent
        ShapePath {
            strokeColor: WorkBubbleLooks.ring
            strokeWidth: WorkBubbleLooks.ringLine
            fillColor: "transparent"
            capStyle: ShapePath.FlatCap
            PathAngleArc {
                centerX: root.width / 2
                centerY: root.height / 2
                radiusX: root.ringSize / 2
                radiusY: root.ringSize / 2
                startAngle: 0
                sweepAngle: 360
            }
        }
    }
    Item {
        id: arc
        objectName: "workArc"
        anchors.fill: parent
        visible: root.model.arc !== "none"
        readonly property bool turning: root.model.arc === "turning"

        NumberAnimation on rotation {
            id: turn
            from: 0
            to: 360
            duration: WorkBubbleLooks.turnMs
            loops: Animation.Infinite
            running: arc.turning && !root.still && root.visible && root.opacity > 0
            onRunningChanged: if (!running) arc.rotation = 0
        }

        Shape {
            anchors.fill: parent
            opacity: arc.turning ? WorkBubbleLooks.turningOpacity : 1
            ShapePath {
                strokeColor: WorkBubbleLooks.palette.success
                strokeWidth: WorkBubbleLooks.ringLine
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                PathAngleArc {
                    centerX: root.width / 2
                    centerY: root.height / 2
                    radiusX: root.ringSize / 2
                    radiusY: root.ringSize / 2
                    startAngle: -90
                    sweepAngle: 360 * root.model.arcEnd
                }
            }
        }
    }
    Text {
        objectName: "workCount"
        anchors.centerIn: parent
        visible: root.model.running > 0
        textFormat: Text.PlainText
        text: root.model.count
        font: WorkBubbleLooks.countFont
        color: WorkBubbleLooks.ink
    }
    Symbol {
        objectName: "workMark"
        anchors.centerIn: parent
        visible: root.model.running === 0
        name: root.model.symbol.length > 0 ? root.model.symbol : "checkmark"
        size: 14
        color: DeckLooks.tone(root.model.symbolTone, WorkBubbleLooks.palette)
    }
    Rectangle {
        objectName: "workTroubleDot"
        visible: root.model.troubleDot
        x: root.width / 2 + 17 - width / 2
        y: root.height / 2 - 17 - height / 2
        width: 8
        height: 8
        radius: 4
        color: WorkBubbleLooks.palette.warning
    }
}
