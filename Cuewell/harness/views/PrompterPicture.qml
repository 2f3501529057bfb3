import QtQuick
import Cuewell

// The prompter's panel as the deck-to-talk scenario pictures it: the panel
// at its frame's size over a blue backdrop (the window's colour too, which
// shows where the panel cuts itself out of its window).
Rectangle {
    id: root

    required property PrompterViewModel prompter
    readonly property var frame: root.prompter.frame

    implicitWidth: root.frame.frameWidth
    implicitHeight: root.frame.frameHeight
    color: ScenarioPictureLook.backdrop

    PrompterView {
        anchors.fill: parent
        model: root.prompter
    }
}
