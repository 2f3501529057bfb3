#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Text equality of wire records is canonical equivalence: a precomposed é and
// an e with a combining accent are the same id. Hashes agree with it.
class WireText {
public:
    WireText() = delete;

    static bool equal(const QString& a, const QString& b);
    static bool equal(const std::optional<QString>& a, const std::optional<QString>& b);
    static bool equal(const QStringList& a, const QStringList& b);
    static bool equal(const std::optional<QStringList>& a, const std::optional<QStringList>& b);

    static size_t hash(const QString& text, size_t seed);
    static size_t hash(const std::optional<QString>& text, size_t seed);
    static size_t hash(const QStringList& texts, size_t seed);
    static size_t hash(const std::optional<QStringList>& texts, size_t seed);
};
