import QtQuick
import QtQuick.Shapes
import HelvaneUI

// The round check mark of a finished to-do: a thin ring that, shortly after
// the mark is shown, gives way to a green disc with a black tick popping
// in on a bouncy spring with a soft glow. A static render shows it done.
Item {
    id: root

    property real progress: Environment.isStaticRender ? 1 : 0
    readonly property var look: TodoMarks.tick(progress)

    implicitWidth: TodoMarks.tickSize
    implicitHeight: TodoMarks.tickSize
    Accessible.ignored: true

    SequentialAnimation {
        id: landing
        objectName: "tickAnimation"
        // Once, when first shown in a window that is not a still picture.
        running: root.Window.window !== null && !root.Environment.isStaticRender
        PauseAnimation { duration: TodoMarks.tickMotion.delay }
        NumberAnimation {
            target: root
            property: "progress"
            to: 1
            duration: TodoMarks.tickMotion.duration
            easing: TodoMarks.tickMotion.easing
        }
    }

    SoftShadow {
        objectName: "tickGlow"
        width: TodoMarks.tickSize
        height: TodoMarks.tickSize
        radius: width / 2
        color: TodoMarks.glow(root.Environment.palette.success, root.look.glowOpacity)
        blur: root.look.glowRadius
        visible: root.look.glowOpacity > 0
    }

    SmoothShape {
        objectName: "tickRing"
        width: TodoMarks.tickSize
        height: TodoMarks.tickSize
        opacity: root.look.ringOpacity
        ShapePath {
            fillColor: "transparent"
            strokeColor: root.Environment.palette.secondary
            strokeWidth: TodoMarks.ringWidth
            capStyle: ShapePath.FlatCap
            joinStyle: ShapePath.MiterJoin
            PathSvg {
                path: ShapePaths.roundedRect(TodoMarks.tickSize - TodoMarks.ringWidth,
                                             TodoMarks.tickSize - TodoMarks.ringWidth, TodoMarks.tickSize)
            }
        }
        transform: Translate { x: TodoMarks.ringWidth / 2; y: TodoMarks.ringWidth / 2 }
    }

    Rectangle {
        objectName: "tickDisc"
        width: TodoMarks.tickSize
        height: TodoMarks.tickSize
        radius: width / 2
        antialiasing: true
        color: root.Environment.palette.success
        opacity: root.look.discOpacity
        scale: root.look.discScale
    }

    Symbol {
        objectName: "tickMark"
        anchors.centerIn: parent
        name: "checkmark"
        size: TodoMarks.markSize
        leastLineWidth: TodoMarks.markLineWidth
        color: "black"
        opacity: root.look.markOpacity
        scale: root.look.markScale
    }
}
