/*
 * Turns a history item's kind into its raw text and back, and hashes an item over the same eight
 * fields its equality compares.
 */
#include "HelvaneUI/shell/HistoryItem.h"

#include <QHashFunctions>

std::optional<HistoryItem::Kind> HistoryItem::kindFromRawValue(const QString& raw) {
    if (raw == QLatin1String("conversation")) {
        return Kind::conversation;
    }
    if (raw == QLatin1String("helper")) {
        return Kind::helper;
    }
    return std::nullopt;
}

QString HistoryItem::rawValue(Kind kind) {
    return kind == Kind::helper ? QStringLiteral("helper") : QStringLiteral("conversation");
}

size_t qHash(const HistoryItem& item, size_t seed) {
    QtPrivate::QHashCombine combine;
    seed = combine(seed, item.id);
    seed = combine(seed, int(item.kind));
    seed = combine(seed, item.title);
    seed = combine(seed, item.detail);
    // One is added so that a provider whose enum value is 0 does not hash like an absent one,
    // which gives 0.
    seed = combine(seed, item.provider ? int(*item.provider) + 1 : 0);
    seed = combine(seed, item.status.value_or(QString()));
    // An absent status and an empty one both feed an empty string above; this flag tells them
    // apart.
    seed = combine(seed, item.status.has_value());
    seed = combine(seed, item.started);
    return combine(seed, item.depth);
}
