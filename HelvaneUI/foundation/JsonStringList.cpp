/*
 * Converts strictly: the first entry that is not a string discards those already read, while an
 * empty array gives an empty list, not none.
 */
#include "HelvaneUI/foundation/JsonStringList.h"

#include <QJsonArray>

std::optional<QStringList> jsonStringList(const QJsonValue& value) {
    if (!value.isArray()) {
        return std::nullopt;
    }
    QStringList strings;
    for (const QJsonValue& entry : value.toArray()) {
        if (!entry.isString()) {
            return std::nullopt;
        }
        strings << entry.toString();
    }
    return strings;
}
