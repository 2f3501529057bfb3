#pragma once

#include "Platform/language/LanguageRecognizer.h"

#include <QHash>

// Reads texts as the test says, keeping only the allowed tags as the real
// recogniser does.
class FakeLanguageRecognizer : public platform::LanguageRecognizer {
public:
    QList<platform::LanguageHypothesis> hypotheses(const QString& text, int maximum,
                                                   const QStringList& allowed) const override {
        ++asked;
        QList<platform::LanguageHypothesis> kept;
        for (const auto& hypothesis : readings.value(text)) {
            if (allowed.isEmpty() || allowed.contains(hypothesis.language)) {
                kept.append(hypothesis);
            }
        }
        return kept.mid(0, maximum);
    }

    QHash<QString, QList<platform::LanguageHypothesis>> readings;
    mutable int asked = 0;
};
