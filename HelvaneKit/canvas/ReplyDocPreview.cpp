// The operations that look at a reply as a whole: its preview under a
// budget, whether a bubble already said it, its first line and its richness.
#include "HelvaneKit/canvas/ReplyDoc.h"

#include "HelvaneKit/canvas/ReplyPatterns.h"
#include "HelvaneKit/canvas/ReplyText.h"
#include "HelvaneKit/text/Canonical.h"
#include "HelvaneKit/text/Folding.h"
#include "HelvaneKit/text/Graphemes.h"
#include "HelvaneKit/text/Scalars.h"

#include <limits>

namespace {

// Serves twice: a later text is dropped when less room than this is left, and a text that opens
// the preview gets at least this much before the search for a sentence end.
constexpr qint64 shortestCut = 120;
constexpr qint64 firstLineLength = 140;
constexpr qsizetype sameStartLength = 60;
constexpr QStringView nothingToShow = u"Tap to see it";
constexpr QStringView ellipsis = u" …";

qint64 nonEmptyLines(QStringView code) {
    qint64 count = 0;
    for (QStringView line : code.split(u'\n')) {
        count += line.isEmpty() ? 0 : 1;
    }
    return count;
}

// How much room a segment takes in a preview, in characters or their
// equivalent for blocks drawn larger than their text.
qint64 weight(const ReplySegment& segment) {
    switch (segment.kind) {
    case ReplySegment::Kind::text:
    case ReplySegment::Kind::heading:
    case ReplySegment::Kind::quote:
        return Graphemes::count(segment.body);
    case ReplySegment::Kind::table:
        // One more than the rows, with or without a header: 3 rows weigh 240.
        return 60 * (qint64(segment.rows.size()) + 1);
    case ReplySegment::Kind::code:
        return 50 * nonEmptyLines(segment.body);
    case ReplySegment::Kind::html:
        return 600;
    case ReplySegment::Kind::list: {
        qint64 sum = 0;
        for (const QString& item : segment.items) {
            sum += Graphemes::count(item);
        }
        return sum;
    }
    case ReplySegment::Kind::rule:
        return 10;
    }
    return 0;
}

// Half again the budget (budget × 3 / 2 with the division truncated),
// without overflowing at the ends of the range.
qint64 wholeAllowance(qint64 budget) {
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    constexpr qint64 least = std::numeric_limits<qint64>::min();
    // Beyond two thirds of the maximum, adding half could overflow, so the result stops at the
    // limit. A budget of 5 gives 5 + 2 = 7.
    if (budget > most / 3 * 2) {
        return most;
    }
    if (budget < least / 3 * 2) {
        return least;
    }
    return budget + budget / 2;
}

// The text cut at a sentence or word end within its first characters.
QString cutText(const QString& text, qint64 remaining) {
    const QString first = Graphemes::left(text, std::max(remaining, shortestCut));
    QStringView kept = first;
    // A sentence end wins over a later word end: "One. Two thr" becomes "One. …", while "Two thr"
    // becomes "Two …". A single long word is cut where the characters run out.
    if (const qsizetype sentence = first.lastIndexOf(u". "); sentence >= 0) {
        kept = kept.left(sentence + 2);
    } else if (const qsizetype space = first.lastIndexOf(u' '); space >= 0) {
        kept = kept.left(space);
    }
    return ReplyText::trimmedWithLineEnds(kept).toString().append(ellipsis);
}

}  // namespace

// Weighs the whole document first, then takes segments from the start while they fit. With a
// budget of 400, a text of 300 and code of 10 non-empty lines weigh 800, over the allowance of
// 600, so only the text is shown.
ReplyDoc::Preview ReplyDoc::preview(const std::vector<ReplySegment>& segments, qint64 budget) {
    qint64 total = 0;
    for (const ReplySegment& segment : segments) {
        total += weight(segment);
    }
    if (total <= wholeAllowance(budget)) {
        return {segments, false};
    }
    Preview result{{}, true};
    qint64 used = 0;
    for (const ReplySegment& segment : segments) {
        const qint64 w = weight(segment);
        if (used <= budget && w <= budget - used) {
            result.shown.push_back(segment);
            used += w;
            continue;
        }
        const qint64 remaining = budget - used;
        // A block that is not text is never cut: it is shown whole when it comes first and left
        // out otherwise.
        if (segment.kind != ReplySegment::Kind::text) {
            if (result.shown.empty()) {
                result.shown.push_back(segment);
            }
        } else if (remaining >= shortestCut || result.shown.empty()) {
            result.shown.push_back(ReplySegment::text(cutText(segment.body, remaining)));
        }
        // Stops at the first segment that does not fit, even if a smaller one follows, so the
        // preview has no gaps.
        break;
    }
    return result;
}

// "Hello,  World!" becomes "hello world": punctuation goes and runs of spaces collapse. Composing
// last lets an accented letter written as one or two code points compare equal.
QString ReplyDoc::norm(QStringView text) {
    const QString lower = Folding::lower(text);
    QString kept;
    kept.reserve(lower.size());
    for (qsizetype i = 0; i < lower.size(); ++i) {
        char32_t scalar = lower[i].unicode();
        qsizetype width = 1;
        // A surrogate pair is judged as one scalar and kept or dropped whole.
        if (lower[i].isHighSurrogate() && i + 1 < lower.size() && lower[i + 1].isLowSurrogate()) {
            scalar = QChar::surrogateToUcs4(lower[i], lower[i + 1]);
            width = 2;
        }
        if (scalar == U' ' || Scalars::isLetterMarkOrNumber(scalar)) {
            kept.append(QStringView(lower).sliced(i, width));
        }
        i += width - 1;
    }
    QStringList words = kept.split(u' ', Qt::SkipEmptyParts);
    return Canonical::composed(words.join(u' '));
}

bool ReplyDoc::said(QStringView text, const QStringList& bubbles) {
    const QString spoken = norm(text);
    // A reply of nothing but punctuation has nothing to repeat, so it counts as said even without
    // bubbles.
    if (spoken.isEmpty()) {
        return true;
    }
    const qsizetype spokenLength = Graphemes::count(spoken);
    for (const QString& bubble : bubbles) {
        const QString shown = norm(bubble);
        if (shown.isEmpty()) {
            continue;
        }
        if (shown.contains(spoken)) {
            return true;
        }
        // A reply that starts the way a bubble does and runs at most a fifth
        // longer repeats it.
        if (spoken.startsWith(Graphemes::left(shown, sameStartLength)) &&
            Graphemes::count(shown) * 6 / 5 >= spokenLength) {
            // A bubble of 100 characters covers a reply of up to 120 with the same first 60; a
            // bubble shorter than 60 must match in full.
            return true;
        }
    }
    return false;
}

QString ReplyDoc::firstLine(QStringView text) {
    bool inFence = false;
    for (QStringView line : text.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringView trimmed = ReplyText::trimmed(line);
        if (trimmed.startsWith(u"```")) {
            // Opening and closing fences both flip the flag, so the code between them is passed
            // over, as is everything after an unclosed one.
            inFence = !inFence;
            continue;
        }
        if (inFence || trimmed.startsWith(u'|') || trimmed.startsWith(u'<')) {
            continue;
        }
        // "## 1. **Plan**" yields "Plan". A line of marks only, such as "---", ends up empty and
        // the search goes on.
        QString rest = ReplyPatterns::leadingMarks().rest(trimmed).value_or(trimmed).toString();
        rest.remove(QStringLiteral("**"));
        rest.remove(u'`');
        if (!rest.isEmpty()) {
            return Graphemes::left(rest, firstLineLength);
        }
    }
    return nothingToShow.toString();
}

bool ReplyDoc::isRich(const std::vector<ReplySegment>& segments) {
    // An empty document is not rich.
    return std::any_of(segments.begin(), segments.end(),
                       [](const ReplySegment& segment) { return segment.kind != ReplySegment::Kind::text; });
}
