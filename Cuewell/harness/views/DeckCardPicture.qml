import QtQuick
import Cuewell

// The deck card as the deck-to-talk scenario pictures it, at its width in
// the scenario's look with black around it.
Rectangle {
    id: root

    required property DeckCardModel card
    readonly property real inset: ScenarioPictureLook.cardInset

    implicitWidth: ScenarioPictureLook.cardWidth + 2 * root.inset
    implicitHeight: deck.implicitHeight + 2 * root.inset
    color: ScenarioPictureLook.surround

    DeckCard {
        id: deck
        x: root.inset
        y: root.inset
        width: ScenarioPictureLook.cardWidth
        model: root.card
    }
}
