/*
 * Turns text into comparable words and finds how far a speaker has got in a script. Script and
 * speech go through the same word cutting, so that case, composition and number words agree before
 * they are compared. A position is the index of the next script word to read. Two searches are
 * combined: a greedy walk forward from a base, and an alignment of the last few spoken words that
 * recovers when the speaker skips or misreads text.
 */
#include "HelvaneKit/following/ReadAlong.h"

#include "HelvaneKit/text/Canonical.h"
#include "HelvaneKit/text/Folding.h"
#include "HelvaneKit/text/Graphemes.h"
#include "HelvaneKit/text/Scalars.h"

#include <QHash>
#include <QVarLengthArray>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using NumberTable = QHash<QString, QString>;

// Keys must have the lower-case, composed form plainWords produces, or the lookup in words misses
// them.
const NumberTable& englishNumbers() {
    static const NumberTable table = {
        {u"zero"_s, u"0"_s},      {u"one"_s, u"1"_s},         {u"two"_s, u"2"_s},       {u"three"_s, u"3"_s},
        {u"four"_s, u"4"_s},      {u"five"_s, u"5"_s},        {u"six"_s, u"6"_s},       {u"seven"_s, u"7"_s},
        {u"eight"_s, u"8"_s},     {u"nine"_s, u"9"_s},        {u"ten"_s, u"10"_s},      {u"eleven"_s, u"11"_s},
        {u"twelve"_s, u"12"_s},   {u"thirteen"_s, u"13"_s},   {u"fourteen"_s, u"14"_s}, {u"fifteen"_s, u"15"_s},
        {u"sixteen"_s, u"16"_s},  {u"seventeen"_s, u"17"_s},  {u"eighteen"_s, u"18"_s}, {u"nineteen"_s, u"19"_s},
        {u"twenty"_s, u"20"_s},   {u"thirty"_s, u"30"_s},     {u"forty"_s, u"40"_s},    {u"fifty"_s, u"50"_s},
        {u"sixty"_s, u"60"_s},    {u"seventy"_s, u"70"_s},    {u"eighty"_s, u"80"_s},   {u"ninety"_s, u"90"_s},
        {u"hundred"_s, u"100"_s}, {u"thousand"_s, u"1000"_s},
    };
    return table;
}

// Separate from the English table because spellings clash: "on" is ten here but an ordinary word
// in English.
const NumberTable& turkishNumbers() {
    static const NumberTable table = {
        {QStringLiteral(u"sıfır"), u"0"_s},
        {u"bir"_s, u"1"_s},
        {u"iki"_s, u"2"_s},
        {QStringLiteral(u"üç"), u"3"_s},
        {QStringLiteral(u"dört"), u"4"_s},
        {QStringLiteral(u"beş"), u"5"_s},
        {QStringLiteral(u"altı"), u"6"_s},
        {u"yedi"_s, u"7"_s},
        {u"sekiz"_s, u"8"_s},
        {u"dokuz"_s, u"9"_s},
        {u"on"_s, u"10"_s},
        {u"yirmi"_s, u"20"_s},
        {u"otuz"_s, u"30"_s},
        {QStringLiteral(u"kırk"), u"40"_s},
        {u"elli"_s, u"50"_s},
        {QStringLiteral(u"altmış"), u"60"_s},
        {QStringLiteral(u"yetmiş"), u"70"_s},
        {u"seksen"_s, u"80"_s},
        {u"doksan"_s, u"90"_s},
        {QStringLiteral(u"yüz"), u"100"_s},
        {u"bin"_s, u"1000"_s},
    };
    return table;
}

// Tests whether two script words run together spell the heard word, as "note" and "book" do for
// "notebook" (4 + 4 = 8 units). The size test keeps the two halves from overlapping or leaving a
// gap.
bool equalConcatenation(const QString& first, const QString& second, const QString& whole) {
    if (first.size() + second.size() == whole.size() && QStringView(whole).startsWith(first) &&
        QStringView(whole).endsWith(second)) {
        return true;
    }
    return Canonical::equal(first + second, whole);
}

bool startsWithNumber(QStringView word) {
    return Scalars::isNumber(Graphemes::firstScalar(word));
}

}  // namespace

// Hangul syllables lie outside these ranges, so Korean words stay whole. The lowest bound, 0x0E00,
// is also the cut-off in holdsUnspaced; a range added below it must lower that one too.
bool ReadAlong::unspacedScalar(char32_t s) {
    return (s >= 0x0E00 && s <= 0x0EFF) || (s >= 0x1000 && s <= 0x109F) || (s >= 0x1780 && s <= 0x17FF) ||
           (s >= 0x3040 && s <= 0x30FF) || (s >= 0x31F0 && s <= 0x31FF) || (s >= 0x3400 && s <= 0x4DBF) ||
           (s >= 0x4E00 && s <= 0x9FFF) || (s >= 0xF900 && s <= 0xFAFF) || (s >= 0x20000 && s <= 0x3FFFF);
}

bool ReadAlong::unspaced(QStringView character) {
    return unspacedScalar(Graphemes::firstScalar(character));
}

bool ReadAlong::holdsUnspaced(QStringView text) {
    // A character is unspaced by its first scalar; marks that follow a base
    // never lie in the unspaced ranges, so testing every scalar is the same.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].unicode() < 0x0E00) {
            continue;
        }
        const char32_t scalar = Graphemes::firstScalar(text.mid(i));
        if (unspacedScalar(scalar)) {
            return true;
        }
        if (QChar::requiresSurrogates(scalar)) {
            ++i;
        }
    }
    return false;
}

// Characters that are neither letters nor numbers end a word and are dropped, so "don't" gives
// "don" and "t". The first scalar decides the kind, but the whole character is kept, with its
// combining marks.
QStringList ReadAlong::plainWords(const QString& text) {
    const QString lowered = Canonical::composed(Folding::lower(text));
    const bool unspacedText = holdsUnspaced(lowered);
    QStringList result;
    QString current;
    auto flush = [&] {
        if (!current.isEmpty()) {
            result.append(std::exchange(current, QString()));
        }
    };
    Graphemes::forEach(lowered, [&](qsizetype start, qsizetype end) {
        const QStringView character = QStringView(lowered).mid(start, end - start);
        const char32_t scalar = Graphemes::firstScalar(character);
        const bool wordCharacter = Scalars::isLetter(scalar) || Scalars::isNumber(scalar);
        if (!wordCharacter) {
            flush();
        } else if (unspacedText && unspacedScalar(scalar)) {
            flush();
            result.append(character.toString());
        } else {
            current.append(character);
        }
    });
    flush();
    return result;
}

QStringList ReadAlong::words(const QString& text, bool turkish) {
    const NumberTable& numbers = turkish ? turkishNumbers() : englishNumbers();
    QStringList result = plainWords(text);
    // Words are replaced one at a time, so "twenty one" becomes "20" and "1", not "21".
    for (QString& word : result) {
        const auto found = numbers.constFind(word);
        if (found != numbers.constEnd()) {
            word = found.value();
        }
    }
    return result;
}

namespace {

// Levenshtein distance over two sequences of characters, one row kept.
template <typename Sequence, typename Equal>
int editDistance(const Sequence& left, const Sequence& right, Equal equal) {
    if (left.isEmpty()) {
        return int(right.size());
    }
    if (right.isEmpty()) {
        return int(left.size());
    }
    // row[j] is the distance between the part of left handled so far and the first j items of
    // right; at the start that is j insertions.
    std::vector<int> row(size_t(right.size()) + 1);
    for (size_t j = 0; j < row.size(); ++j) {
        row[j] = int(j);
    }
    for (qsizetype i = 1; i <= left.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i);
        for (qsizetype j = 1; j <= right.size(); ++j) {
            // The previous row's value is saved before being overwritten, because the next column
            // needs it as its diagonal.
            const int above = row[size_t(j)];
            const int cost = equal(left[i - 1], right[j - 1]) ? 0 : 1;
            row[size_t(j)] = std::min({above + 1, row[size_t(j - 1)] + 1, diagonal + cost});
            diagonal = above;
        }
    }
    return row.back();
}

template <typename Sequence, typename Equal>
qsizetype commonPrefix(const Sequence& left, const Sequence& right, qsizetype limit, Equal equal) {
    qsizetype prefix = 0;
    while (prefix < limit && equal(left[prefix], right[prefix])) {
        ++prefix;
    }
    return prefix;
}

bool sameUnit(QChar a, QChar b) {
    return a == b;
}

// The characters of a word as views into it; a word's worth stays on the
// stack.
using Characters = QVarLengthArray<QStringView, 32>;

Characters characters(const QString& word) {
    Characters result;
    Graphemes::forEach(
        word, [&](qsizetype start, qsizetype end) { result.append(QStringView(word).mid(start, end - start)); });
    return result;
}

// Whether two different words are near enough to be one: within an edit or
// two for their length, or sharing most of a long beginning. The sequences
// hold the words' characters.
template <typename Sequence, typename Equal>
bool near(const Sequence& a, const Sequence& b, Equal equal) {
    const qsizetype n = std::min(a.size(), b.size());
    // Different words this short never count as near: one edit already turns "cat" into "car".
    if (n <= 4) {
        return false;
    }
    // One edit is allowed when the shorter word has 5 to 7 characters, two from 8 up.
    const int limit = n >= 8 ? 2 : 1;
    // The distance is at least the difference in length; skip it when that
    // alone rules the pair out.
    if (std::abs(a.size() - b.size()) <= limit && editDistance(a, b, equal) <= limit) {
        return true;
    }
    // Catches endings too long for the edit limit: "present" and "presentation" differ by five
    // letters, but share 7 letters, above both 5 and three quarters of 7.
    const qsizetype prefix = commonPrefix(a, b, n, equal);
    return prefix >= 5 && double(prefix) >= 0.75 * double(n);
}

}  // namespace

// Words of plain letters are walked unit by unit; others character by
// character, comparing characters canonically.
int ReadAlong::distance(const QString& a, const QString& b) {
    if (Graphemes::simple(a) && Graphemes::simple(b)) {
        return editDistance(QStringView(a), QStringView(b), sameUnit);
    }
    return editDistance(characters(a), characters(b), Canonical::equal);
}

bool ReadAlong::same(const QString& a, const QString& b) {
    // Tested first because near rejects short words even when they are equal.
    if (Canonical::equal(a, b)) {
        return true;
    }
    if (Graphemes::simple(a) && Graphemes::simple(b)) {
        return near(QStringView(a), QStringView(b), sameUnit);
    }
    return near(characters(a), characters(b), Canonical::equal);
}

// Tries a spoken word, alone and joined with the one after it, against the script around at, which
// must be a valid index. The result holds the position after the matched script words and the
// number of spoken words used.
std::optional<ReadAlong::Match> ReadAlong::match(Words script, int at, const QString& word, const QString* next) {
    const int n = int(script.size());
    if (same(script[size_t(at)], word)) {
        return Match{at + 1, 1};
    }

    // A single unspaced character recurs too often to jump ahead on, so it and the next spoken
    // word must both equal neighbouring script words.
    if (Graphemes::count(word) == 1 && unspaced(word)) {
        if (!next || at + 1 == n) {
            return std::nullopt;
        }
        // n - 2 leaves room for the second word of the pair. With at = 10 and n = 100, k runs from
        // 10 to 16.
        const int last = std::min(at + 6, n - 2);
        for (int k = at; k <= last; ++k) {
            if (Canonical::equal(script[size_t(k)], word) && Canonical::equal(script[size_t(k + 1)], *next)) {
                return Match{k + 2, 2};
            }
        }
        return std::nullopt;
    }

    struct Candidate {
        QString text;
        int used;
    };
    std::vector<Candidate> candidates;
    if (next) {
        // The joined form goes first, so that "note" and "book" heard apart are both used up by
        // "notebook" in the script.
        candidates.push_back({word + *next, 2});
    }
    candidates.push_back({word, 1});

    for (const Candidate& candidate : candidates) {
        // Short words are tried at the current place alone, since a chance "the" further on would
        // pull the position forward. Longer ones and numbers may skip up to four script words.
        const bool reaching = Graphemes::count(candidate.text) >= 4 || startsWithNumber(candidate.text);
        const int reach = reaching ? std::min(n - 1, at + 4) : at;
        if (same(script[size_t(at)], candidate.text)) {
            return Match{at + 1, candidate.used};
        }
        // k goes one past reach because a pair of script words ending there still begins within
        // reach.
        for (int k = at + 1; k < n && k <= reach + 1; ++k) {
            if (equalConcatenation(script[size_t(k - 1)], script[size_t(k)], candidate.text)) {
                return Match{k + 1, candidate.used};
            }
            if (k <= reach && same(script[size_t(k)], candidate.text)) {
                return Match{k + 1, candidate.used};
            }
        }
    }
    return std::nullopt;
}

// For each position the spoken words are tried in order until one matches, and those passed over
// are not tried again. With the script "we ship it today" and the speech "we um ship", "um" is
// skipped and the result is 2. from must not be negative.
int ReadAlong::follow(Words script, int from, Words spoken) {
    const int n = int(script.size());
    int position = std::min(from, n);
    size_t i = 0;
    while (position < n) {
        bool moved = false;
        for (size_t k = i; k < spoken.size(); ++k) {
            const QString* next = k + 1 < spoken.size() ? &spoken[k + 1] : nullptr;
            if (const auto found = match(script, position, spoken[k], next)) {
                position = found->position;
                i = k + size_t(found->used);
                moved = true;
                break;
            }
        }
        if (!moved) {
            break;
        }
    }
    return position;
}

std::optional<int> ReadAlong::anchor(Words script, int from, Words spoken) {
    if (from >= int(script.size()) || spoken.empty()) {
        return std::nullopt;
    }
    const Words slice = script.subspan(size_t(std::max(from, 0)));
    const Words tail = spoken.subspan(spoken.size() > 4 ? spoken.size() - 4 : 0);
    const int columns = int(slice.size());
    const int rows = int(tail.size());

    QHash<QString, int> occurrences;
    for (const QString& word : slice) {
        // Counting by composed form keeps two encodings of one word from both looking unique.
        ++occurrences[Canonical::composed(word)];
    }

    // Whether each spoken word is the same word as each script word, worked
    // out once: the table and the search for an end cell both need it.
    std::vector<char> alike(size_t(rows) * size_t(columns));
    auto sameAt = [&](int i, int j) -> char& { return alike[size_t(i - 1) * size_t(columns) + size_t(j - 1)]; };
    // Row 0 and column 0 stay zero, so an alignment can begin at any word.
    std::vector<int> table(size_t(rows + 1) * size_t(columns + 1), 0);
    auto cell = [&](int i, int j) -> int& { return table[size_t(i) * size_t(columns + 1) + size_t(j)]; };

    for (int i = 1; i <= rows; ++i) {
        const QString& spokenWord = tail[size_t(i - 1)];
        for (int j = 1; j <= columns; ++j) {
            const QString& scriptWord = slice[size_t(j - 1)];
            const bool isSame = same(scriptWord, spokenWord);
            sameAt(i, j) = isSame;
            int score = -1;
            if (isSame) {
                const qsizetype length = Graphemes::count(scriptWord);
                // Matches weigh by how much they tell: 1 for one or two characters, 3 for an exact
                // match that is unique in the slice and is long or starts with a number, 2 for the
                // rest.
                if (length <= 2) {
                    score = 1;
                } else if (Canonical::equal(scriptWord, spokenWord) && (length >= 5 || startsWithNumber(scriptWord)) &&
                           occurrences.value(Canonical::composed(scriptWord)) == 1) {
                    score = 3;
                } else {
                    score = 2;
                }
            }
            // The floor of zero lets a new alignment start after a bad stretch; a mismatch or a
            // word skipped on either side costs 1.
            cell(i, j) = std::max({0, cell(i - 1, j - 1) + score, cell(i - 1, j) - 1, cell(i, j - 1) - 1});
        }
    }

    std::optional<int> bestColumn;
    int bestValue = 0;
    // The last spoken word may be misheard, so an alignment may also end one word earlier, at a
    // cost of 1.
    for (int r = rows; r >= std::max(1, rows - 1); --r) {
        for (int m = 1; m <= columns; ++m) {
            if (cell(r, m) <= 0 || !sameAt(r, m)) {
                continue;
            }
            const int value = cell(r, m) - (rows - r);
            // Weaker evidence must lie nearer: one unique word scoring 3 counts within 12 words,
            // two ordinary ones scoring 4 within 20, and 5 or more anywhere in the slice.
            const bool accepted = value > 4 || (value == 4 && m <= 20) || (value >= 3 && m <= 12);
            if (accepted && (!bestColumn || value > bestValue)) {
                bestColumn = m;
                bestValue = value;
            }
        }
    }
    if (!bestColumn) {
        return std::nullopt;
    }
    // Columns count from 1, so the sum is already past the matched word: from 10 and column 3 give
    // 13, after word 12.
    return from + *bestColumn;
}

int ReadAlong::locate(Words script, int read, int base, Words spoken) {
    const int n = int(script.size());
    int position = std::max(read, follow(script, base, spoken));
    // Starting a little back lets words already read support the alignment; the comparison keeps
    // it from moving the position back.
    if (const auto found = anchor(script, std::max(position - 4, 0), spoken); found && *found > position) {
        position = *found;
    }
    return std::min(position, n);
}

int ReadAlong::follow(const QStringList& script, int from, const QStringList& spoken) {
    return follow(Words(script.constData(), size_t(script.size())), from,
                  Words(spoken.constData(), size_t(spoken.size())));
}

int ReadAlong::locate(const QStringList& script, int read, int base, const QStringList& spoken) {
    return locate(Words(script.constData(), size_t(script.size())), read, base,
                  Words(spoken.constData(), size_t(spoken.size())));
}

std::optional<int> ReadAlong::anchor(const QStringList& script, int from, const QStringList& spoken) {
    return anchor(Words(script.constData(), size_t(script.size())), from,
                  Words(spoken.constData(), size_t(spoken.size())));
}
