#pragma once

#include <QUrl>

// Where the deck card, its chip and the slide applications' advice live
// for the prompter's setup card.
struct DeckViews {
    static QUrl card();
    static QUrl chip();
    static QUrl sources();
};
