/*
 * Passes optional texts and lists down to the single-string overloads, so one text rule holds for
 * all of them. Equality and hashing have to change together: a hash container finds an entry only
 * when equal keys hash alike.
 */
#include "HelvaneKit/contracts/WireText.h"

#include "HelvaneKit/text/Canonical.h"

#include <QHashFunctions>

bool WireText::equal(const QString& a, const QString& b) {
    return a == b || Canonical::equal(a, b);
}

bool WireText::equal(const std::optional<QString>& a, const std::optional<QString>& b) {
    // Once the flags agree, an empty a means b is empty too, so neither is dereferenced. An absent
    // text differs from a present but empty one.
    return a.has_value() == b.has_value() && (!a || equal(*a, *b));
}

bool WireText::equal(const QStringList& a, const QStringList& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!equal(a[i], b[i])) {
            return false;
        }
    }
    return true;
}

bool WireText::equal(const std::optional<QStringList>& a, const std::optional<QStringList>& b) {
    return a.has_value() == b.has_value() && (!a || equal(*a, *b));
}

size_t WireText::hash(const QString& text, size_t seed) {
    return qHash(Canonical::composed(text), seed);
}

size_t WireText::hash(const std::optional<QString>& text, size_t seed) {
    seed = qHash(text.has_value(), seed);
    return text ? hash(*text, seed) : seed;
}

size_t WireText::hash(const QStringList& texts, size_t seed) {
    for (const QString& text : texts) {
        // The hash so far seeds the next text, so the order of the list counts, as it does in
        // equal.
        seed = hash(text, seed);
    }
    return qHash(texts.size(), seed);
}

size_t WireText::hash(const std::optional<QStringList>& texts, size_t seed) {
    seed = qHash(texts.has_value(), seed);
    return texts ? hash(*texts, seed) : seed;
}
