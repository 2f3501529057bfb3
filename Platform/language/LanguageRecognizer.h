#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace platform {

// One guess at the language of a text: a language tag ("en", "tr",
// "zh-Hans", "zh-Hant" ...) and its probability (0 to 1).
struct LanguageHypothesis {
    QString language;
    double probability = 0;
    bool operator==(const LanguageHypothesis&) const = default;
};

// Tells which languages a text is written in.
class LanguageRecognizer {
public:
    virtual ~LanguageRecognizer() = default;

    // At most `maximum` guesses, most probable first. With `allowed` not
    // empty only those tags are kept, their probabilities renormalised so
    // that they share the whole. An empty text gives no guess.
    virtual QList<LanguageHypothesis> hypotheses(const QString& text, int maximum,
                                                 const QStringList& allowed = {}) const = 0;

    // The recogniser of the system (CLD2).
    static const LanguageRecognizer& standard();
};

}  // namespace platform
