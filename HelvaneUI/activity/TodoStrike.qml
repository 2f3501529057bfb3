import QtQuick
import HelvaneUI

// A hairline across whatever it is laid over (a finished to-do's title),
// drawn from the leading edge a little after the tick. It spans the width
// it is given on every layout; a static render shows it drawn.
Item {
    id: root

    property real progress: Environment.isStaticRender ? 1 : 0

    Accessible.ignored: true

    SequentialAnimation {
        id: drawing
        objectName: "strikeAnimation"
        // Once, when first shown in a window that is not a still picture.
        running: root.Window.window !== null && !root.Environment.isStaticRender
        PauseAnimation { duration: TodoMarks.strikeMotion.delay }
        NumberAnimation {
            target: root
            property: "progress"
            to: 1
            duration: TodoMarks.strikeMotion.duration
            easing: TodoMarks.strikeMotion.easing
        }
    }

    Rectangle {
        objectName: "strikeLine"
        width: TodoMarks.strikeWidth(root.progress, root.width)
        visible: width > 0
        height: TodoMarks.strikeHeight
        y: (root.height - height) / 2
        color: root.Environment.palette.secondary
    }
}
