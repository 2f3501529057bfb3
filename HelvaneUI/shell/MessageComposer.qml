import QtQuick
import HelvaneUI

// The message composer under an expanded page, in the shell's look, 10
// points under what stands above it.
Item {
    id: root

    property NotchShellModel model: null

    objectName: "messageComposer"
    implicitHeight: composer.implicitHeight + 10

    ShellConversation {
        id: link
        shell: root.model
    }
    GlobalComposer {
        id: composer
        y: 10
        width: root.width
        model: link.composer
    }
}
