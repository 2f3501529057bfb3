import QtQuick
import HelvaneUI

// The word hello as handwriting: a white stroke that writes itself in about
// two seconds, then a short upward flick. It writes again on every new
// `replayToken`, and shows fully written under reduced motion or in a
// static render.
Item {
    id: root

    property int replayToken: 0
    property real progress: 0
    property real tail: 0

    readonly property bool still: HelloLetteringLooks.still(Environment.reduceMotion, Environment.isStaticRender)
    readonly property rect frame: HelloLetteringLooks.frame(width, height)

    implicitWidth: 300
    implicitHeight: 105
    Accessible.role: Accessible.Graphic
    Accessible.name: HelloLetteringLooks.accessibleLabel

    function write() {
        writing.stop()
        progress = 0
        tail = 0
        if (!still) {
            writing.start()
        }
    }

    Component.onCompleted: write()
    onReplayTokenChanged: write()

    ParallelAnimation {
        id: writing
        objectName: "helloWriting"
        NumberAnimation {
            target: root; property: "progress"; from: 0; to: 1
            duration: HelloLetteringLooks.writing.duration; easing: HelloLetteringLooks.writing.easing
        }
        SequentialAnimation {
            PauseAnimation { duration: HelloLetteringLooks.flick.delay }
            NumberAnimation {
                target: root; property: "tail"; from: 0; to: 1
                duration: HelloLetteringLooks.flick.duration; easing: HelloLetteringLooks.flick.easing
            }
        }
    }

    LetteringStroke {
        objectName: "helloWord"
        x: root.frame.x
        y: root.frame.y
        width: root.frame.width
        height: root.frame.height
        part: "word"
        trim: root.still ? 1 : root.progress
    }
    LetteringStroke {
        objectName: "helloFlick"
        x: root.frame.x
        y: root.frame.y
        width: root.frame.width
        height: root.frame.height
        part: "flick"
        trim: root.still ? 1 : root.tail
    }
}
