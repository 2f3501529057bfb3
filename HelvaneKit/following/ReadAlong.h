#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <span>

// Compares what a speech recognizer heard with the words of a script: plain
// words, number words, fuzzy word equality, and moving a read position
// through a script by the words spoken. Pure functions, any thread.
//
// Script and spoken words are expected to come from words(_:turkish:), so
// both sides are lower-case, composed plain words with digits for numbers.
class ReadAlong {
public:
    using Words = std::span<const QString>;

    // Whether a character belongs to a script written without spaces (Thai,
    // Lao, Myanmar, Khmer, kana, CJK ideographs).
    static bool unspaced(QStringView character);
    static bool unspacedScalar(char32_t scalar);
    // Whether any character of the text is unspaced.
    static bool holdsUnspaced(QStringView text);

    // Lower-cased runs of letters and numbers; each unspaced letter or
    // number is a word of its own.
    static QStringList plainWords(const QString& text);

    // Plain words with single number words replaced by their digits.
    static QStringList words(const QString& text, bool turkish);

    // Whether two words count as the same word heard imperfectly.
    static bool same(const QString& a, const QString& b);

    // Levenshtein distance in characters.
    static int distance(const QString& a, const QString& b);

    // Position reached by matching the spoken words in order from `from`.
    static int follow(Words script, int from, Words spoken);
    static int follow(const QStringList& script, int from, const QStringList& spoken);

    // New read position: followed from `base`, never below `read`, moved on
    // by an anchor found from four words back, never beyond the script.
    static int locate(Words script, int read, int base, Words spoken);
    static int locate(const QStringList& script, int read, int base, const QStringList& spoken);

    // Position just after the script word aligned with the last spoken
    // words (local alignment from `from` on), or nothing.
    static std::optional<int> anchor(Words script, int from, Words spoken);
    static std::optional<int> anchor(const QStringList& script, int from, const QStringList& spoken);

private:
    struct Match {
        int position = 0;
        int used = 0;
    };
    static std::optional<Match> match(Words script, int at, const QString& word, const QString* next);
};
