/*
 * Runs CLD2 over the text and turns its three result slots into tagged probabilities. They are
 * filtered by the allowed tags, rescaled, lowered if unreliable, sorted and cut to the maximum, in
 * that order.
 */
#include "Platform/language/Cld2Recognizer.h"

#include <cld2/public/compact_lang_det.h>
#include <cld2/public/encodings.h>

#include <algorithm>

namespace platform {

const LanguageRecognizer& LanguageRecognizer::standard() {
    static const Cld2Recognizer recognizer;
    return recognizer;
}

QString Cld2Recognizer::tagFor(const QString& cld2Code) {
    if (cld2Code == u"zh") {
        return QStringLiteral("zh-Hans");
    }
    if (cld2Code == u"iw") {
        return QStringLiteral("he");
    }
    if (cld2Code == u"no") {
        return QStringLiteral("nb");
    }
    if (cld2Code == u"jw") {
        return QStringLiteral("jv");
    }
    // Other codes already serve as tags and pass through unchanged, such as "fr".
    return cld2Code;
}

QList<LanguageHypothesis> Cld2Recognizer::hypotheses(const QString& text, int maximum,
                                                     const QStringList& allowed) const {
    if (text.trimmed().isEmpty() || maximum <= 0) {
        return {};
    }
    const QByteArray utf8 = text.toUtf8();
    CLD2::Language languages[3];
    int percents[3] = {0, 0, 0};
    int textBytes = 0;
    bool reliable = false;
    double scores[3] = {0, 0, 0};
    const CLD2::CLDHints noHints{nullptr, nullptr, CLD2::UNKNOWN_ENCODING, CLD2::UNKNOWN_LANGUAGE};
    CLD2::ExtDetectLanguageSummary(utf8.constData(), int(utf8.size()), true, &noHints, 0, languages, percents, scores,
                                   nullptr, &textBytes, &reliable);
    QList<LanguageHypothesis> found;
    for (int i = 0; i < 3; ++i) {
        // CLD2 fills slots it has no language for with the unknown language.
        if (languages[i] == CLD2::UNKNOWN_LANGUAGE || percents[i] <= 0) {
            continue;
        }
        const QString tag = tagFor(QString::fromLatin1(CLD2::LanguageCode(languages[i])));
        // Compared after the mapping, so the caller must list "he", not "iw".
        if (!allowed.isEmpty() && !allowed.contains(tag)) {
            continue;
        }
        found.append({tag, percents[i] / 100.0});
    }
    if (!allowed.isEmpty()) {
        // Shares are rescaled to sum to 1 over the allowed languages: 0.6 and 0.3 become about
        // 0.67 and 0.33.
        double total = 0;
        for (const auto& hypothesis : found) {
            total += hypothesis.probability;
        }
        for (auto& hypothesis : found) {
            hypothesis.probability = total > 0 ? hypothesis.probability / total : 0;
        }
    }
    for (auto& hypothesis : found) {
        // Must follow the rescaling, which would cancel the halving: a lone allowed guess that is
        // unreliable gives 0.5, not 1.
        hypothesis.probability *= reliable ? 1.0 : 0.5;
    }
    // Stable, so equal shares keep CLD2's order. Sorting before the cut makes sure that the
    // weakest are dropped.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.probability > b.probability; });
    if (found.size() > maximum) {
        found.resize(maximum);
    }
    return found;
}

}  // namespace platform
