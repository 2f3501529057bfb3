/*
 * Trims reply text and cuts off leading characters by narrowing a view, so nothing is copied and a
 * result lives only as long as the caller's buffer. Both trims share one loop and differ in the
 * test that says what to drop.
 */
#include "HelvaneKit/canvas/ReplyText.h"

#include "HelvaneKit/text/Graphemes.h"
#include "HelvaneKit/text/Scalars.h"

namespace {

// Every space separator, line and paragraph separator lies in the Basic
// Multilingual Plane, so one code unit decides.
template <typename Drop>
QStringView trimmedBy(QStringView text, Drop drop) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && drop(text[start])) {
        ++start;
    }
    while (end > start && drop(text[end - 1])) {
        --end;
    }
    return text.sliced(start, end - start);
}

}  // namespace

bool ReplyText::isBlank(QChar c) {
    if (c.unicode() < 0x80) {
        return c == u' ' || c == u'\t';
    }
    // Half of a surrogate pair is no character by itself, so it is never looked up as one.
    return !c.isSurrogate() && Scalars::isSpaceSeparator(c.unicode());
}

bool ReplyText::isLineEnd(QChar c) {
    const char16_t unit = c.unicode();
    if (unit < 0x80) {
        return unit >= 0x0A && unit <= 0x0D;
    }
    return unit == 0x85 || (!c.isSurrogate() && Scalars::isLineOrParagraphSeparator(unit));
}

QStringView ReplyText::trimmed(QStringView text) {
    return trimmedBy(text, isBlank);
}

QStringView ReplyText::trimmedWithLineEnds(QStringView text) {
    return trimmedBy(text, [](QChar c) { return isBlank(c) || isLineEnd(c); });
}

QStringView ReplyText::withoutFirst(QStringView text, qsizetype n) {
    if (n <= 0) {
        return text;
    }
    if (Graphemes::simple(text)) {
        return text.sliced(std::min(n, text.size()));
    }
    const std::vector<qsizetype> starts = Graphemes::starts(text);
    // With character starts 0, 2 and 3, n = 1 cuts at offset 2, while n = 3 or more leaves an
    // empty view at the text's end.
    return qsizetype(starts.size()) <= n ? text.sliced(text.size()) : text.sliced(starts[size_t(n)]);
}
