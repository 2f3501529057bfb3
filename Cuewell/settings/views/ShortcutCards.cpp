/*
 * Makes one card per entry of Shortcuts::actions, each owned by this object through its QObject
 * parent.
 */
#include "Cuewell/settings/views/ShortcutCards.h"

#include "Cuewell/settings/views/ShortcutCardModel.h"

ShortcutCards::ShortcutCards(Shortcuts& shortcuts, QObject* parent) : QObject(parent) {
    for (const Shortcuts::Action action : Shortcuts::actions) {
        cards_.append(new ShortcutCardModel(shortcuts, action, this));
    }
}

QVariantList ShortcutCards::cards() const {
    QVariantList all;
    for (ShortcutCardModel* card : cards_) {
        all.append(QVariant::fromValue(card));
    }
    return all;
}

// Relies on open being the first entry of Shortcuts::actions; reordering that list would swap the
// cards returned here.
ShortcutCardModel* ShortcutCards::card(Shortcuts::Action action) const {
    return cards_.at(action == Shortcuts::Action::open ? 0 : 1);
}
