/*
 * Reduces the talk session to a small chip: a text, whether it shows and whether it can be
 * removed. Only deck and reading changes matter to it, so it listens to those two signals alone.
 */
#include "Cuewell/talks/views/DeckChipModel.h"

#include "Cuewell/talks/TalkShow.h"
#include "Cuewell/talks/views/DeckLooks.h"

DeckChipModel::DeckChipModel(TalkShow& show, QObject* parent) : QObject(parent), show_(&show) {
    connect(&show, &TalkShow::deckChanged, this, &DeckChipModel::changed);
    connect(&show, &TalkShow::readingChanged, this, &DeckChipModel::changed);
}

QString DeckChipModel::text() const {
    // The reading text is also the fallback when nothing is being read; shown() is what keeps the
    // chip hidden then.
    if (!show_ || !show_->deck()) {
        return decklooks::readingText();
    }
    return decklooks::chipText(show_->deck()->name, int(show_->deck()->slides.size()));
}

bool DeckChipModel::removable() const {
    return show_ && show_->hasDeck();
}

bool DeckChipModel::shown() const {
    return show_ && (show_->hasDeck() || show_->reading());
}

void DeckChipModel::remove() {
    if (show_) {
        show_->remove();
    }
}
