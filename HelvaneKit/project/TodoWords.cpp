/*
 * Cuts text into comparable words by walking its grapheme clusters and judging each by its first
 * scalar. Both cutting functions return composed text, which exact lookups in the day-word sets
 * rely on. Removing day words is a separate step that expects normalised input, since it compares
 * whole space-separated pieces without folding case.
 */
#include "HelvaneKit/project/TodoWords.h"

#include "HelvaneKit/project/TodoDue.h"
#include "HelvaneKit/text/Canonical.h"
#include "HelvaneKit/text/Folding.h"
#include "HelvaneKit/text/Graphemes.h"

#include <unicode/uchar.h>

namespace {

bool isWordLetter(char32_t scalar) {
    return u_isalpha(UChar32(scalar));
}

// Covers more than decimal digits: characters such as "½" and "Ⅻ" are not letters to ICU and would
// otherwise become spaces.
bool isWordNumber(char32_t scalar) {
    const int8_t type = u_charType(UChar32(scalar));
    return type == U_DECIMAL_DIGIT_NUMBER || type == U_LETTER_NUMBER || type == U_OTHER_NUMBER;
}

}  // namespace

QStringList todowords::letterWords(QStringView text) {
    QStringList words;
    QString word;
    Graphemes::forEach(text, [&](qsizetype start, qsizetype end) {
        const QStringView cluster = text.sliced(start, end - start);
        if (isWordLetter(Graphemes::firstScalar(cluster))) {
            word += cluster;
        } else if (!word.isEmpty()) {
            // The exchange hands over the finished run and leaves the buffer empty, so further
            // separators in a row add no empty words.
            words << Canonical::composed(std::exchange(word, QString()));
        }
    });
    // A run that reaches the end of the text meets no separator, so it is added here.
    if (!word.isEmpty()) {
        words << Canonical::composed(word);
    }
    return words;
}

QString todowords::normalised(QStringView text) {
    QString lowered = Canonical::composed(Folding::lower(text));
    lowered.remove(u'\'').remove(u'\u2019');
    QString spaced;
    spaced.reserve(lowered.size());
    Graphemes::forEach(lowered, [&](qsizetype start, qsizetype end) {
        const QStringView cluster = QStringView(lowered).sliced(start, end - start);
        const char32_t first = Graphemes::firstScalar(cluster);
        // A question mark stays attached to its word, so "done?" remains different from "done".
        if (first == U'?' || isWordLetter(first) || isWordNumber(first)) {
            spaced += cluster;
        } else {
            spaced += u' ';
        }
    });
    return spaced.split(u' ', Qt::SkipEmptyParts).join(u' ');
}

QString todowords::dateless(QStringView normalisedText) {
    QStringList kept;
    for (const QStringView word : normalisedText.split(u' ', Qt::SkipEmptyParts)) {
        const QString piece = word.toString();
        if (!TodoDue::todayWords().contains(piece) && !TodoDue::tomorrowWords().contains(piece)) {
            kept << piece;
        }
    }
    return kept.join(u' ');
}
