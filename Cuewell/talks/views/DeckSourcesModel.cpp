#include "Cuewell/talks/views/DeckSourcesModel.h"

#include "Cuewell/talks/views/DeckLooks.h"

#include <QVariantMap>

QVariantList DeckSourcesModel::apps() const {
    QVariantList all;
    const QList<decklooks::App>& known = decklooks::apps();
    for (int index = 0; index < known.size(); ++index) {
        all.append(
            QVariantMap{{QStringLiteral("name"), known[index].name}, {QStringLiteral("chosen"), chosen_ == index}});
    }
    return all;
}

QString DeckSourcesModel::advice() const {
    return chosen_ ? decklooks::apps()[*chosen_].advice : QString();
}

void DeckSourcesModel::pick(int index) {
    if (index < 0 || index >= decklooks::apps().size()) {
        return;
    }
    chosen_ = chosen_ == index ? std::nullopt : std::optional<int>(index);
    emit changed();
}

void DeckSourcesModel::clear() {
    if (chosen_) {
        chosen_.reset();
        emit changed();
    }
}
