import QtQuick
import HelvaneUI

// The deck of running and finished work on the expanded shell's home, with
// 6 points under it; it reports its height, that room included, for the
// host's sizing of the home.
Item {
    id: root

    property NotchShellModel model: null
    property HeightKeys heightKeys: null

    objectName: "homeDeck"
    implicitHeight: deck.implicitHeight + 6

    ShellHomeDeck {
        id: feed
        shell: root.model
    }
    HeightReport {
        width: root.width
        height: root.height
        key: root.heightKeys ? root.heightKeys.liveDeck : null
    }
    LiveDeck {
        id: deck
        width: root.width
        model: feed.deck
    }
}
