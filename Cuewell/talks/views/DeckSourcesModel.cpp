/*
 * Holds the choice as an index into decklooks::apps(), from which names and advice are looked up
 * at each call.
 */
#include "Cuewell/talks/views/DeckSourcesModel.h"

#include "Cuewell/talks/views/DeckLooks.h"

QStringList DeckSourcesModel::names() {
    QStringList all;
    for (const decklooks::App& app : decklooks::apps()) {
        all.append(app.name);
    }
    return all;
}

QString DeckSourcesModel::advice() const {
    return chosen_ ? decklooks::apps()[*chosen_].advice : QString();
}

QString DeckSourcesModel::lastAdvice() const {
    return last_ ? decklooks::apps()[*last_].advice : QString();
}

void DeckSourcesModel::pick(int index) {
    if (index < 0 || index >= decklooks::apps().size()) {
        return;
    }
    // Picking 2 twice takes chosen_ from none to 2 and back to none, while last_ stays 2 for
    // lastAdvice().
    chosen_ = chosen_ == index ? std::nullopt : std::optional<int>(index);
    last_ = index;
    emit changed();
}

void DeckSourcesModel::clear() {
    if (chosen_) {
        chosen_.reset();
        emit changed();
    }
}
