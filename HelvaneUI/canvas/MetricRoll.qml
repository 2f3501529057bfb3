import QtQuick
import HelvaneUI

// A metric's value; when it changes, the characters that changed roll
// upward into place while the others stand still, with the metrics' spring
// unless the view gives another motion.
Item {
    id: root

    property string value
    property font font
    property color color
    property string before
    property var characters: CanvasInlineLooks.roll("", value)
    property real progress: 1
    property motion motion: CanvasInlineLooks.rollMotion(Environment.reduceMotion || Environment.isStaticRender)

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    onValueChanged: {
        characters = CanvasInlineLooks.roll(before, value)
        before = value
        if (motion.animated) {
            rolling.restart()
        }
    }
    Component.onCompleted: before = value

    NumberAnimation {
        id: rolling
        target: root
        property: "progress"
        from: 0
        to: 1
        duration: root.motion.duration
        easing: root.motion.easing
    }

    Row {
        id: row

        Repeater {
            model: root.characters

            // Qt 6.4's linter does not see the ids of the enclosing file inside an
            // inline delegate; they resolve at run time.
            // qmllint disable unqualified
            Item {
                id: cell
                required property var modelData
                readonly property bool rolls: modelData.changed && root.progress < 1
                implicitWidth: current.implicitWidth
                implicitHeight: current.implicitHeight
                clip: rolls

                Text {
                    visible: cell.rolls
                    y: -root.progress * cell.height
                    textFormat: Text.PlainText
                    text: cell.modelData.before
                    font: root.font
                    color: root.color
                }
                Text {
                    id: current
                    y: cell.rolls ? (1 - root.progress) * cell.height : 0
                    textFormat: Text.PlainText
                    text: cell.modelData.now
                    font: root.font
                    color: root.color
                }
            }
        }
    }
}
