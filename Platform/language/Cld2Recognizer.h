#pragma once

#include "Platform/language/LanguageRecognizer.h"

namespace platform {

// Language recognition with the Compact Language Detector 2. It gives up to
// three languages with the share of the text each covers; a guess it does
// not call reliable counts half, so a short text never reads as any
// language with certainty.
class Cld2Recognizer final : public LanguageRecognizer {
public:
    QList<LanguageHypothesis> hypotheses(const QString& text, int maximum,
                                         const QStringList& allowed = {}) const override;

    // CLD2's code for a language as our tag ("zh" is Simplified Chinese,
    // "iw" Hebrew, "no" Norwegian Bokmål).
    static QString tagFor(const QString& cld2Code);
};

}  // namespace platform
