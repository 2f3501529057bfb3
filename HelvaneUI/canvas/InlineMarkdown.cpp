/*
 * Turns inline Markdown into a flat list of text runs, each with its styles and link destination.
 * The parser reads the text from left to right into pieces, matches emphasis inside a link as soon
 * as that link closes, and matches the rest once the text ends. Only then are runs built, because
 * a delimiter's leftover characters and an opener's bracket are not settled earlier. Spans refer
 * to pieces by index, so pieces are only appended, never removed or reordered.
 */
#include "InlineMarkdown.h"

#include "HtmlEntities.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <vector>

// CommonMark's inline algorithm: one pass over the text builds a list of
// pieces (plain text, code spans, delimiter runs of "*", "_" and "~~", and
// link openers), keeping a stack of delimiter runs and one of link openers;
// emphasis is then matched over the delimiter stack as CommonMark's "process
// emphasis" describes. Matches are recorded as spans of piece indices and
// laid onto the pieces in one sweep at the end, so the work stays linear.

namespace {

enum class PieceKind {
    Text,
    Code,
    Delimiter,
    Opener
};

// Every piece that finds no partner still prints itself: an opener as its bracket, a delimiter as
// its character repeated `remaining` times.
struct Piece {
    PieceKind kind = PieceKind::Text;
    QString text;       // a delimiter's character, or an opener's "[" (emptied when it opens a link)
    int remaining = 0;  // a delimiter's characters not used by a match
};

// One entry of the delimiter stack, a doubly linked list held by index inside a vector. `length`
// keeps the original run length for the matching rules, while the piece's `remaining` shrinks as
// matches use characters up.
struct Delimiter {
    int piece = 0;
    QChar character;
    int length = 0;
    bool canOpen = false;
    bool canClose = false;
    int previous = -1;
    int next = -1;
};

// `delimiterBelow` is the top of the delimiter stack when the bracket was read, or -1, and marks
// how far down emphasis inside the link may look.
struct Opener {
    int piece = 0;
    int delimiterBelow = -1;
    bool active = true;
};

struct StyleSpan {
    int from = 0;
    int to = 0;  // inclusive
    MarkdownStyle style = MarkdownStyle::Emphasis;
};

// Both ends are inclusive piece indices; a link without text has `from` one above `to` and is left
// out when runs are built.
struct LinkSpan {
    int from = 0;
    int to = 0;
    QString destination;
};

bool isAsciiPunctuation(char32_t c) {
    return (c >= 0x21 && c <= 0x2F) || (c >= 0x3A && c <= 0x40) || (c >= 0x5B && c <= 0x60) || (c >= 0x7B && c <= 0x7E);
}

bool isUnicodeWhitespace(char32_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r' || QChar::category(c) == QChar::Separator_Space;
}

// Symbols count as punctuation too, so a currency sign beside a delimiter run affects flanking
// just as a full stop does.
bool isUnicodePunctuation(char32_t c) {
    return isAsciiPunctuation(c) || QChar::isPunct(c) || QChar::isSymbol(c);
}

bool isAsciiAlnum(QChar c) {
    const ushort u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

// The code point before and at a position, reading surrogate pairs; a text
// edge reads as a line break (white space).
char32_t codePointBefore(const QString& text, qsizetype at) {
    if (at <= 0)
        return '\n';
    const QChar low = text.at(at - 1);
    if (low.isLowSurrogate() && at >= 2 && text.at(at - 2).isHighSurrogate())
        return QChar::surrogateToUcs4(text.at(at - 2), low);
    return low.unicode();
}

char32_t codePointAt(const QString& text, qsizetype at) {
    if (at >= text.size())
        return '\n';
    const QChar high = text.at(at);
    if (high.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate())
        return QChar::surrogateToUcs4(high, text.at(at + 1));
    return high.unicode();
}

// A character reference at `at` ("&amp;", "&#123;", "&#x1F;"): its text and
// length, or a length of 0 when there is none.
struct Reference {
    QString text;
    qsizetype length = 0;
};

// For "&#123;" the digits give 123, which is "{", and the length is 6 with the "&" and ";"
// included. A missing semicolon, no digits or an unknown name gives a length of 0, and the caller
// then keeps the "&" as text.
Reference readReference(const QString& text, qsizetype at) {
    const qsizetype size = text.size();
    qsizetype i = at + 1;
    if (i < size && text.at(i) == u'#') {
        ++i;
        const bool hex = i < size && (text.at(i) == u'x' || text.at(i) == u'X');
        if (hex)
            ++i;
        const qsizetype digitsStart = i;
        // The digit limit also keeps the value far from overflowing 32 bits. One digit more leaves
        // the loop standing on a digit instead of ";", so the whole reference is refused.
        const int maxDigits = hex ? 6 : 7;
        char32_t value = 0;
        while (i < size && i - digitsStart < maxDigits) {
            const ushort c = text.at(i).unicode();
            int digit = -1;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (hex && c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (hex && c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            if (digit < 0)
                break;
            value = value * (hex ? 16 : 10) + char32_t(digit);
            ++i;
        }
        if (i == digitsStart || i >= size || text.at(i) != u';')
            return {};
        // Zero, surrogates and values past the last code point are not valid characters, so they
        // turn into the replacement character instead of failing.
        if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            value = 0xFFFD;
        return {QString::fromUcs4(&value, 1), i + 1 - at};
    }
    const qsizetype nameStart = i;
    while (i < size && i - nameStart < 32 && isAsciiAlnum(text.at(i)))
        ++i;
    if (i == nameStart || i >= size || text.at(i) != u';')
        return {};
    const std::optional<QString> found = htmlEntityText(text.mid(nameStart, i - nameStart));
    if (!found)
        return {};
    return {*found, i + 1 - at};
}

// Backslash escapes and character references decoded, as in a link's
// destination and title.
QString unescaped(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\\' && i + 1 < text.size() && isAsciiPunctuation(text.at(i + 1).unicode())) {
            out += text.at(++i);
        } else if (c == u'&') {
            const Reference reference = readReference(text, i);
            if (reference.length > 0) {
                out += reference.text;
                // One less than the length, because the loop's own increment steps over the last
                // character.
                i += reference.length - 1;
            } else {
                out += c;
            }
        } else {
            out += c;
        }
    }
    return out;
}

// The maximal runs of backticks of the whole text, so that finding the
// closer of a code span never scans the text again.
class BacktickRuns {
public:
    explicit BacktickRuns(const QString& text) {
        for (qsizetype i = 0; i < text.size();) {
            if (text.at(i) != u'`') {
                ++i;
                continue;
            }
            const qsizetype start = i;
            while (i < text.size() && text.at(i) == u'`')
                ++i;
            // Starts are added in rising order, which the binary search in nextRun() relies on.
            byLength_[i - start].push_back(start);
        }
    }

    // The start of the first run of exactly `length` backticks that starts
    // at or after `from`, or -1.
    qsizetype nextRun(qsizetype length, qsizetype from) const {
        const auto found = byLength_.constFind(length);
        if (found == byLength_.constEnd())
            return -1;
        const auto next = std::lower_bound(found->begin(), found->end(), from);
        return next == found->end() ? -1 : *next;
    }

private:
    QHash<qsizetype, std::vector<qsizetype>> byLength_;
};

class InlineParser {
public:
    // Only a reference to the text is kept, so the string has to outlive the parser.
    explicit InlineParser(const QString& text) : text_(text), backticks_(text) {}

    // Each step has to move the position forward, or this loop would not end. The bottom of -1
    // then lets emphasis match over the whole remaining stack.
    MarkdownRuns parse() {
        while (at_ < text_.size())
            step();
        processEmphasis(-1);
        return runs();
    }

private:
    void step() {
        const QChar c = text_.at(at_);
        switch (c.unicode()) {
        case '\\':
            readBackslash();
            break;
        case '&':
            readAmpersand();
            break;
        case '`':
            readBackticks();
            break;
        case '*':
        case '_':
            readDelimiterRun(c, 1);
            break;
        case '~':
            readTildes();
            break;
        case '[':
            pieces_.push_back({PieceKind::Opener, QStringLiteral("["), 0});
            // Saving the current top of the delimiter stack lets the closing bracket match
            // emphasis within the brackets only.
            openers_.push_back({int(pieces_.size()) - 1, lastDelimiter_, true});
            ++at_;
            break;
        case ']':
            readCloseBracket();
            break;
        default:
            readPlain();
        }
    }

    // Joins text to the last piece unless that piece belongs to a finished link. In "[a](b)c" the
    // "c" must not join "a", or it would become part of the link.
    void appendText(const QString& text) {
        if (int(pieces_.size()) > sealed_ && pieces_.back().kind == PieceKind::Text)
            pieces_.back().text += text;
        else
            pieces_.push_back({PieceKind::Text, text, 0});
    }

    void readPlain() {
        const qsizetype start = at_;
        // These must be the same characters that step() has cases for. One listed here without a
        // case would bring step() back to this method with nothing read and the position unmoved.
        static const QString special = QStringLiteral("\\&`*_~[]");
        while (at_ < text_.size() && !special.contains(text_.at(at_)))
            ++at_;
        appendText(text_.mid(start, at_ - start));
    }

    void readBackslash() {
        if (at_ + 1 < text_.size()) {
            const QChar next = text_.at(at_ + 1);
            // The escaped character goes in as text and is stepped over, so "\*" can never start a
            // delimiter run.
            if (isAsciiPunctuation(next.unicode())) {
                appendText(QString(next));
                at_ += 2;
                return;
            }
            if (next == u'\n') {
                // A line break written as a backslash at the line's end.
                appendText(QStringLiteral("\n"));
                at_ += 2;
                return;
            }
        }
        appendText(QStringLiteral("\\"));
        ++at_;
    }

    void readAmpersand() {
        const Reference reference = readReference(text_, at_);
        if (reference.length == 0) {
            appendText(QStringLiteral("&"));
            ++at_;
            return;
        }
        appendText(reference.text);
        at_ += reference.length;
    }

    // A code span closes at the next run of exactly the same length. In "`` ` ``" the opening run
    // is 2 long, the single backtick is passed over, and the content " ` " is stripped to one
    // backtick.
    void readBackticks() {
        qsizetype end = at_;
        while (end < text_.size() && text_.at(end) == u'`')
            ++end;
        const qsizetype length = end - at_;
        const qsizetype closer = backticks_.nextRun(length, end);
        // Without a closer the whole run becomes text at once, so a shorter part of it is not
        // tried as an opener.
        if (closer < 0) {
            appendText(text_.mid(at_, length));
            at_ = end;
            return;
        }
        QString content = text_.mid(end, closer - end);
        // The pair goes first, so that a Windows line break becomes one space and not two.
        content.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        content.replace(u'\n', u' ');
        content.replace(u'\r', u' ');
        // One space is taken from each end, which lets content begin or end with a backtick;
        // content made of spaces alone keeps them all.
        const bool onlySpaces = std::all_of(content.cbegin(), content.cend(), [](QChar ch) { return ch == u' '; });
        if (content.size() >= 2 && content.front() == u' ' && content.back() == u' ' && !onlySpaces)
            content = content.mid(1, content.size() - 2);
        pieces_.push_back({PieceKind::Code, content, 0});
        at_ = closer + length;
    }

    void readTildes() {
        qsizetype end = at_;
        while (end < text_.size() && text_.at(end) == u'~')
            ++end;
        // Only a run of exactly two strikes through; "~" and "~~~" stay text.
        if (end - at_ == 2) {
            readDelimiterRun(u'~', 2);
            return;
        }
        appendText(text_.mid(at_, end - at_));
        at_ = end;
    }

    // Decides from the characters on both sides whether a run may open, close or do both. The run
    // in "a *b" has a space before it and a letter after it, so it can only open; in "a*b" it can
    // do both.
    void readDelimiterRun(QChar character, int exactLength) {
        const qsizetype start = at_;
        qsizetype end = at_;
        while (end < text_.size() && text_.at(end) == character)
            ++end;
        if (exactLength > 1)
            end = start + exactLength;
        const char32_t before = codePointBefore(text_, start);
        const char32_t after = codePointAt(text_, end);
        const bool afterSpace = isUnicodeWhitespace(after);
        const bool afterPunct = isUnicodePunctuation(after);
        const bool beforeSpace = isUnicodeWhitespace(before);
        const bool beforePunct = isUnicodePunctuation(before);
        const bool leftFlanking = !afterSpace && (!afterPunct || beforeSpace || beforePunct);
        const bool rightFlanking = !beforeSpace && (!beforePunct || afterSpace || afterPunct);
        bool canOpen = leftFlanking;
        bool canClose = rightFlanking;
        // An underscore between two letters flanks on both sides without punctuation and may
        // neither open nor close, so "snake_case" stays plain.
        if (character == u'_') {
            canOpen = leftFlanking && (!rightFlanking || beforePunct);
            canClose = rightFlanking && (!leftFlanking || afterPunct);
        }
        const int length = int(end - start);
        at_ = end;
        // A run that can do neither never reaches the stack, which keeps later searches shorter.
        if (!canOpen && !canClose) {
            appendText(QString(length, character));
            return;
        }
        pieces_.push_back({PieceKind::Delimiter, QString(character), length});
        Delimiter delimiter{int(pieces_.size()) - 1, character, length, canOpen, canClose, lastDelimiter_, -1};
        delimiters_.push_back(delimiter);
        const int index = int(delimiters_.size()) - 1;
        if (lastDelimiter_ >= 0)
            delimiters_[lastDelimiter_].next = index;
        lastDelimiter_ = index;
    }

    // Pops the latest opener whatever happens, so one bracket pairs with at most one other. If
    // that opener is inactive or no link tail follows, the "]" becomes text and the opener's own
    // "[" piece prints as it is.
    void readCloseBracket() {
        ++at_;
        if (openers_.empty()) {
            appendText(QStringLiteral("]"));
            return;
        }
        const Opener opener = openers_.back();
        openers_.pop_back();
        if (!opener.active) {
            appendText(QStringLiteral("]"));
            return;
        }
        const std::optional<QString> destination = readLinkTail();
        if (!destination) {
            appendText(QStringLiteral("]"));
            return;
        }
        // Emphasis inside the link has to be settled before the link closes. In "*[a*](b)" the
        // inner star finds nothing above the saved bottom and is dropped from the stack, so it
        // cannot pair with the star outside the link.
        processEmphasis(opener.delimiterBelow);
        pieces_[opener.piece].text.clear();
        links_.push_back({opener.piece + 1, int(pieces_.size()) - 1, *destination});
        sealed_ = int(pieces_.size());
        // No link inside a link: every earlier opener stays plain text.
        for (auto it = openers_.rbegin(); it != openers_.rend() && it->active; ++it)
            it->active = false;
    }

    // A second line break is not skipped, so a blank line makes the link tail fail.
    void skipSpacesAndOneLineBreak(qsizetype& i) const {
        while (i < text_.size() && (text_.at(i) == u' ' || text_.at(i) == u'\t'))
            ++i;
        if (i < text_.size() && text_.at(i) == u'\n') {
            ++i;
            while (i < text_.size() && (text_.at(i) == u' ' || text_.at(i) == u'\t'))
                ++i;
        }
    }

    // "(destination "title")" after a closing bracket: the destination, with
    // the position moved past it, or none with the position unchanged.
    std::optional<QString> readLinkTail() {
        // All reading is done on a local position and `at_` moves only on success, so after a
        // failed tail the "(" and what follows are read again as ordinary text.
        qsizetype i = at_;
        if (i >= text_.size() || text_.at(i) != u'(')
            return std::nullopt;
        ++i;
        skipSpacesAndOneLineBreak(i);
        const std::optional<QString> destination = readDestination(i);
        if (!destination)
            return std::nullopt;
        const qsizetype afterDestination = i;
        skipSpacesAndOneLineBreak(i);
        // A title needs white space between it and the destination. It is checked and skipped, and
        // its text is not kept; if it does not close, the position stays on its opening mark and
        // the test for ")" fails.
        if (i > afterDestination && i < text_.size() && QStringView(u"\"'(").contains(text_.at(i))) {
            qsizetype afterTitle = i;
            if (skipTitle(afterTitle)) {
                i = afterTitle;
                skipSpacesAndOneLineBreak(i);
            }
        }
        if (i >= text_.size() || text_.at(i) != u')')
            return std::nullopt;
        at_ = i + 1;
        return unescaped(*destination);
    }

    // Returns the raw destination with its escapes still in place and moves `i` only on success.
    // The form in angle brackets may contain spaces but no line break.
    std::optional<QString> readDestination(qsizetype& i) const {
        const qsizetype size = text_.size();
        if (i < size && text_.at(i) == u'<') {
            qsizetype j = i + 1;
            while (j < size) {
                const QChar c = text_.at(j);
                if (c == u'\\' && j + 1 < size && isAsciiPunctuation(text_.at(j + 1).unicode())) {
                    j += 2;
                    continue;
                }
                if (c == u'\n' || c == u'<')
                    return std::nullopt;
                if (c == u'>') {
                    const QString raw = text_.mid(i + 1, j - i - 1);
                    i = j + 1;
                    return raw;
                }
                ++j;
            }
            return std::nullopt;
        }
        qsizetype j = i;
        // Parentheses may nest if they balance: from "(a(b)c)" the destination read is "a(b)c",
        // since the last ")" comes at depth 0 and ends the link instead.
        int depth = 0;
        while (j < size) {
            const QChar c = text_.at(j);
            if (c == u'\\' && j + 1 < size && isAsciiPunctuation(text_.at(j + 1).unicode())) {
                j += 2;
                continue;
            }
            if (c == u'(') {
                ++depth;
            } else if (c == u')') {
                if (depth == 0)
                    break;
                --depth;
            } else if (c.unicode() <= 0x20 || c.unicode() == 0x7F) {
                break;
            }
            ++j;
        }
        // An empty destination is accepted only when ")" follows at once, as in "[a]()".
        if (depth != 0 || (j == i && (j >= size || text_.at(j) != u')')))
            return std::nullopt;
        const QString raw = text_.mid(i, j - i);
        i = j;
        return raw;
    }

    // Expects `i` on the opening mark and moves it past the closing one only on success. A title
    // in parentheses may not hold another unescaped "(".
    bool skipTitle(qsizetype& i) const {
        const QChar open = text_.at(i);
        const QChar close = open == u'(' ? u')' : open;
        qsizetype j = i + 1;
        while (j < text_.size()) {
            const QChar c = text_.at(j);
            if (c == u'\\' && j + 1 < text_.size() && isAsciiPunctuation(text_.at(j + 1).unicode())) {
                j += 2;
                continue;
            }
            if (c == close) {
                i = j + 1;
                return true;
            }
            if (open == u'(' && c == u'(')
                return false;
            ++j;
        }
        return false;
    }

    // Gives closers that are bound by the same matching rules the same slot out of 18: three
    // characters, can open or not, and length modulo 3. An underscore run of length 4 that can
    // also open gets 1 * 6 + 3 + 1 = 10.
    static int bottomSlot(const Delimiter& closer) {
        const int kind = closer.character == u'*' ? 0 : closer.character == u'_' ? 1 : 2;
        return kind * 6 + (closer.canOpen ? 3 : 0) + closer.length % 3;
    }

    // Only unlinks the entry; it stays in the vector, so indices held elsewhere keep their
    // meaning. Removing the top entry moves `lastDelimiter_` down.
    void removeDelimiter(int index) {
        Delimiter& d = delimiters_[index];
        if (d.previous >= 0)
            delimiters_[d.previous].next = d.next;
        if (d.next >= 0)
            delimiters_[d.next].previous = d.previous;
        else
            lastDelimiter_ = d.previous;
    }

    // CommonMark's "process emphasis" over the delimiters above `bottom`.
    void processEmphasis(int bottom) {
        // For each slot, the point below which an earlier closer of the same kind has already
        // searched in vain. Without it, many unmatched closers would each walk the whole stack.
        std::array<int, 18> openersBottom;
        openersBottom.fill(bottom);
        // The lowest delimiter above the bottom.
        int closer = lastDelimiter_ == bottom ? -1 : lastDelimiter_;
        while (closer >= 0 && delimiters_[closer].previous != bottom)
            closer = delimiters_[closer].previous;
        while (closer >= 0) {
            Delimiter& c = delimiters_[closer];
            if (!c.canClose) {
                closer = c.next;
                continue;
            }
            const int slot = bottomSlot(c);
            int opener = c.previous;
            bool found = false;
            while (opener >= 0 && opener != bottom && opener != openersBottom[slot]) {
                const Delimiter& o = delimiters_[opener];
                if (o.character == c.character && o.canOpen) {
                    // When either run could both open and close, lengths adding up to a multiple
                    // of 3 do not match unless both are multiples of 3. In "*a**b*" the middle run
                    // therefore pairs with neither star (1 + 2 = 3), and the outer two enclose
                    // "a**b".
                    const bool oddMatch = c.character != u'~' && (c.canOpen || o.canClose) && c.length % 3 != 0 &&
                                          (o.length + c.length) % 3 == 0;
                    if (!oddMatch) {
                        found = true;
                        break;
                    }
                }
                opener = o.previous;
            }
            if (!found) {
                const int next = c.next;
                openersBottom[slot] = c.previous;
                // A run that can also open stays on the stack, as a later closer may still match
                // it.
                if (!c.canOpen)
                    removeDelimiter(closer);
                closer = next;
                continue;
            }
            Delimiter& o = delimiters_[opener];
            Piece& openerPiece = pieces_[o.piece];
            Piece& closerPiece = pieces_[c.piece];
            MarkdownStyle style = MarkdownStyle::Strikethrough;
            int used = 2;
            if (c.character != u'~') {
                // Two characters on both sides make strong, otherwise one makes emphasis.
                // "***a***" goes round twice: the first match uses 2 of 3 for strong and the
                // second uses the last one for emphasis, over the same pieces.
                used = closerPiece.remaining >= 2 && openerPiece.remaining >= 2 ? 2 : 1;
                style = used == 2 ? MarkdownStyle::Strong : MarkdownStyle::Emphasis;
            }
            openerPiece.remaining -= used;
            closerPiece.remaining -= used;
            // The span leaves out both delimiter pieces, so unused characters stay outside the
            // style: "**a*" gives a plain "*" and an emphasised "a".
            spans_.push_back({o.piece + 1, c.piece - 1, style});
            // Delimiters between the two can no longer match.
            o.next = closer;
            c.previous = opener;
            if (openerPiece.remaining == 0)
                removeDelimiter(opener);
            // A closer with characters left is kept for the next round, where it looks for another
            // opener further down.
            if (closerPiece.remaining == 0) {
                const int next = c.next;
                removeDelimiter(closer);
                closer = next;
            }
        }
        // What is left above the bottom stays plain text.
        while (lastDelimiter_ >= 0 && lastDelimiter_ != bottom)
            removeDelimiter(lastDelimiter_);
    }

    // Instead of marking each piece of each span, this notes +1 where a span starts and -1 just
    // after it ends, then adds these up along the pieces. A span over pieces 1 to 3 writes at 1
    // and 4, and the extra slot at the end takes spans that reach the last piece.
    MarkdownRuns runs() const {
        const int count = int(pieces_.size());
        constexpr std::array<MarkdownStyle, 4> kStyles = {MarkdownStyle::Emphasis, MarkdownStyle::Strong,
                                                          MarkdownStyle::Code, MarkdownStyle::Strikethrough};
        std::vector<std::array<int, 4>> depth(count + 1, std::array<int, 4>{});
        for (const StyleSpan& span : spans_) {
            if (span.from > span.to)
                continue;
            const auto slot = std::size_t(std::find(kStyles.begin(), kStyles.end(), span.style) - kStyles.begin());
            ++depth[span.from][slot];
            --depth[span.to + 1][slot];
        }
        std::vector<int> linkOf(count + 1, 0);
        for (int l = 0; l < int(links_.size()); ++l) {
            if (links_[l].from > links_[l].to)
                continue;
            // Links never overlap, so the running sum is either 0 or the number of one link,
            // counted from 1 to keep 0 free for "no link".
            linkOf[links_[l].from] += l + 1;
            linkOf[links_[l].to + 1] -= l + 1;
        }
        MarkdownRuns out;
        std::array<int, 4> open{};
        int link = 0;
        for (int p = 0; p < count; ++p) {
            for (std::size_t s = 0; s < 4; ++s)
                open[s] += depth[p][s];
            link += linkOf[p];
            const Piece& piece = pieces_[p];
            const QString text = piece.kind == PieceKind::Delimiter ? piece.text.repeated(piece.remaining) : piece.text;
            // Used-up delimiters and the emptied brackets of links disappear here.
            if (text.isEmpty())
                continue;
            MarkdownStyles styles;
            for (std::size_t s = 0; s < 4; ++s) {
                if (open[s] > 0)
                    styles |= kStyles[s];
            }
            if (piece.kind == PieceKind::Code)
                styles |= MarkdownStyle::Code;
            const QString destination = link > 0 ? links_[link - 1].destination : QString();
            // Neighbours with equal styles and link are joined, so "a [b" comes out as one run
            // although it was read as three pieces.
            if (!out.isEmpty() && out.back().styles == styles && out.back().link == destination)
                out.back().text += text;
            else
                out.push_back({text, styles, destination});
        }
        return out;
    }

    const QString& text_;
    BacktickRuns backticks_;
    qsizetype at_ = 0;
    std::vector<Piece> pieces_;
    std::vector<Delimiter> delimiters_;
    // Top of the delimiter stack, or -1 when it is empty; the vector's last element may already be
    // unlinked.
    int lastDelimiter_ = -1;
    std::vector<Opener> openers_;
    std::vector<StyleSpan> spans_;
    std::vector<LinkSpan> links_;
    int sealed_ = 0;  // text after a link starts a piece of its own
};

}  // namespace

// "a **b**" gives two runs: "a " without a style and "b" as strong. An empty text gives no runs.
MarkdownRuns md(const QString& text) {
    return InlineParser(text).parse();
}

// Joins the texts of the runs, so the styles and link destinations are lost and only the visible
// words remain.
QString plainText(const MarkdownRuns& runs) {
    QString out;
    for (const MarkdownRun& run : runs)
        out += run.text;
    return out;
}
