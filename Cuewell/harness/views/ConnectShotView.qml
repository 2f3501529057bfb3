import QtQuick
import Cuewell

// The connect screen as the connect screen shots picture it: the provider
// cards on the windows' background, with space around them.
Rectangle {
    id: root

    required property ConnectViewModel view
    required property real inset

    color: Look.window

    ConnectView {
        x: root.inset
        y: root.inset
        width: root.width - 2 * root.inset
        view: root.view
    }
}
