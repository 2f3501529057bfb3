#pragma once

#include "HelvaneKit/following/ProviderKind.h"

#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <optional>

// One past conversation with the user's AI, or one helper the AI started,
// as a row of the history list. Equal only when all eight fields are.
struct HistoryItem {
    enum class Kind {
        conversation,
        helper
    };

    // The kind whose raw value equals the text exactly; nothing otherwise.
    static std::optional<Kind> kindFromRawValue(const QString& raw);
    static QString rawValue(Kind kind);

    QString id;
    Kind kind = Kind::conversation;
    QString title;
    QString detail;
    std::optional<ProviderKind> provider;
    std::optional<QString> status;
    QDateTime started;
    // The item's level in its group's outline: 1 sits directly under the
    // group's heading, deeper items under the nearest shallower row above.
    qint64 depth = 1;

    bool operator==(const HistoryItem&) const = default;
};

size_t qHash(const HistoryItem& item, size_t seed = 0);
