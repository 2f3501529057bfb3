import QtQuick
import Cuewell

// The prompter's panel as the screen pictures frame it: the panel at its
// frame's size, with padding on every edge.
Item {
    id: root

    required property PrompterViewModel prompter
    property real padding: 0
    readonly property var frame: root.prompter.frame

    implicitWidth: root.frame.frameWidth + 2 * root.padding
    implicitHeight: root.frame.frameHeight + 2 * root.padding

    PrompterView {
        x: root.padding
        y: root.padding
        width: root.frame.frameWidth
        height: root.frame.frameHeight
        model: root.prompter
    }
}
