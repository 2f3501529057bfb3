#pragma once

#include "Platform/defaults/Defaults.h"

#include <QMap>
#include <QString>

#include <optional>

// The values sandboxed pages keep per widget scope, in the user defaults:
// one entry per scope, "helvane.widgetstore." followed by the scope, holding
// the scope's keys and their JSON texts as one JSON object text (a "/" in a
// scope makes a settings group and reads back the same). The whole entry
// is written at every change, so a scope is bounded: at most `mostKeys`
// keys and `mostCharacters` characters of keys and values together, a key
// of at most `mostKeyCharacters`, a value of at most `mostValueCharacters`.
// Characters are user-perceived characters.
class WidgetStore {
public:
    static constexpr qsizetype mostKeyCharacters = 120;
    static constexpr qsizetype mostValueCharacters = 200'000;
    static constexpr qsizetype mostKeys = 256;
    static constexpr qsizetype mostCharacters = 2'000'000;

    explicit WidgetStore(platform::Defaults& defaults) : defaults_(defaults) {}

    static QString defaultsKey(const QString& scope);

    // The scope's values; empty when the entry is missing or not an object
    // of texts.
    QMap<QString, QString> entries(const QString& scope) const;
    std::optional<QString> value(const QString& scope, const QString& key) const;
    // Stores the value under the key; false, and nothing changed, when the
    // key or value is too long or the scope would grow past its bounds.
    bool set(const QString& scope, const QString& key, const QString& value);

private:
    platform::Defaults& defaults_;
};
