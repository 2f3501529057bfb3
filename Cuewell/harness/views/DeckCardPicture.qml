import QtQuick
import Cuewell

// The deck card as the deck-to-talk scenario pictures it: 232 points wide,
// with 16 points of black around it.
Rectangle {
    id: root

    required property DeckCardModel card
    readonly property real inset: 16

    implicitWidth: 232 + 2 * root.inset
    implicitHeight: deck.implicitHeight + 2 * root.inset
    color: "black"

    DeckCard {
        id: deck
        x: root.inset
        y: root.inset
        width: 232
        model: root.card
    }
}
