import QtQuick
import QtQuick.Layouts
import Cuewell

// The provider cards through which the user links an AI, one above the
// other; the view adds no margin of its own.
ColumnLayout {
    id: root

    required property ConnectViewModel view

    spacing: root.view.spacing

    Repeater {
        model: root.view.cards
        ProviderCard {
            required property ProviderCardModel modelData
            Layout.fillWidth: true
            card: modelData
        }
    }

    // A sign-in that finished in the browser brings this window forward.
    Connections {
        target: root.view
        function onFrontWanted() {
            const window = root.Window.window
            if (window) {
                window.raise()
                window.requestActivate()
            }
        }
    }
}
