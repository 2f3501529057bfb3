/*
 * Finds character boundaries in UTF-16 text and counts, splits and cuts by them. starts is the
 * core: simple text gets one offset per code unit, other text is walked with an ICU iterator, and
 * the remaining functions slice between the offsets it returns. first and last look at no more
 * than 64 code units, so their cost does not grow with the text.
 */
#include "HelvaneKit/text/Graphemes.h"

#include "HelvaneKit/text/BreakIterator.h"

bool Graphemes::simple(QStringView text) {
    for (QChar c : text) {
        if (c.unicode() >= 0x0300 || c.unicode() == u'\r') {
            return false;
        }
    }
    return true;
}

std::vector<qsizetype> Graphemes::starts(QStringView text) {
    std::vector<qsizetype> result;
    if (text.isEmpty()) {
        return result;
    }
    if (simple(text)) {
        result.resize(size_t(text.size()));
        for (qsizetype i = 0; i < text.size(); ++i) {
            result[size_t(i)] = i;
        }
        return result;
    }
    // One iterator per thread, since it holds the text it was last given.
    thread_local BreakIterator characters(UBRK_CHARACTER);
    UBreakIterator* iterator = characters.over(text);
    if (!iterator) {
        // Without the break rules every code point counts as a character.
        for (qsizetype i = 0; i < text.size(); ++i) {
            // A low surrogate is skipped just when it completes a pair, so an unpaired one still
            // counts.
            if (!text[i].isLowSurrogate() || i == 0 || !text[i - 1].isHighSurrogate()) {
                result.push_back(i);
            }
        }
        return result;
    }
    // ICU also reports the end of the text as a boundary; it starts no character and is left out.
    for (int32_t at = ubrk_first(iterator); at != UBRK_DONE && at < text.size(); at = ubrk_next(iterator)) {
        result.push_back(at);
    }
    return result;
}

qsizetype Graphemes::count(QStringView text) {
    if (simple(text)) {
        return text.size();
    }
    return qsizetype(starts(text).size());
}

QStringList Graphemes::split(QStringView text) {
    const std::vector<qsizetype> at = starts(text);
    QStringList result;
    result.reserve(qsizetype(at.size()));
    for (size_t i = 0; i < at.size(); ++i) {
        // A character ends where the next one starts, and the last ends with the text.
        const qsizetype end = i + 1 < at.size() ? at[i + 1] : text.size();
        result.append(text.mid(at[i], end - at[i]).toString());
    }
    return result;
}

QString Graphemes::left(QStringView text, qsizetype n) {
    if (n <= 0) {
        return {};
    }
    if (simple(text)) {
        return text.left(n).toString();
    }
    const std::vector<qsizetype> at = starts(text);
    // Past this check at[n] exists; it is the start of character n + 1 and so the end of the first
    // n. With e, U+0301, x and n = 1 the starts are 0 and 2, and two units are kept.
    if (qsizetype(at.size()) <= n) {
        return text.toString();
    }
    return text.left(at[size_t(n)]).toString();
}

QStringView Graphemes::last(QStringView text) {
    if (text.isEmpty()) {
        return {};
    }
    // The unit before matters too: a line feed is simple by itself but forms one character with a
    // carriage return before it.
    if (simple(text.last(1)) && (text.size() == 1 || simple(text.last(2)))) {
        return text.last(1);
    }
    // Walk back far enough to hold any realistic cluster, then cut it there.
    const qsizetype from = text.size() > 64 ? text.size() - 64 : 0;
    const QStringView tail = text.mid(from);
    const std::vector<qsizetype> at = starts(tail);
    // The tail is not empty, so there is at least one start.
    return tail.mid(at.back());
}

QStringView Graphemes::first(QStringView text) {
    if (text.isEmpty()) {
        return {};
    }
    const QStringView head = text.left(64);
    const std::vector<qsizetype> at = starts(head);
    // With a single start the whole head is the character, which cuts a cluster longer than 64
    // units at that length.
    return head.left(at.size() > 1 ? at[1] : head.size());
}

char32_t Graphemes::firstScalar(QStringView text) {
    if (text.isEmpty()) {
        return 0;
    }
    if (text[0].isHighSurrogate() && text.size() > 1 && text[1].isLowSurrogate()) {
        return QChar::surrogateToUcs4(text[0], text[1]);
    }
    // An unpaired surrogate is returned as its own code unit value, which is not a Unicode scalar.
    return text[0].unicode();
}
