/*
 * Splits INI text into logical lines and leaves out those whose value, once unescaped, has an
 * element in one of Qt's binary forms. withoutThem() cuts the lines, decodesFromBinary() judges
 * the text after the equals sign, and unescaped() turns that text into elements in one pass that
 * tracks quotes and escapes. Escapes are resolved before the prefix is compared, so the judgement
 * rests on the resulting text and not on its spelling. Kept lines are copied byte for byte, line
 * breaks included.
 */
#include "Platform/defaults/DecodedValues.h"

#include <QString>

#include <algorithm>

namespace platform::decodedvalues {
namespace {

char16_t simpleEscape(char letter, bool& known) {
    known = true;
    switch (letter) {
    case 'a':
        return u'\a';
    case 'b':
        return u'\b';
    case 'f':
        return u'\f';
    case 'n':
        return u'\n';
    case 'r':
        return u'\r';
    case 't':
        return u'\t';
    case 'v':
        return u'\v';
    case '"':
    case '?':
    case '\'':
    case '\\':
        return char16_t(letter);
    default:
        known = false;
        return 0;
    }
}

int hexDigit(char letter) {
    if (letter >= '0' && letter <= '9') {
        return letter - '0';
    }
    if (letter >= 'a' && letter <= 'f') {
        return letter - 'a' + 10;
    }
    if (letter >= 'A' && letter <= 'F') {
        return letter - 'A' + 10;
    }
    return -1;
}

// Characters before `limit` stay even when they are blanks, because they came from an escape or a
// quoted part. For an "a", an escaped tab and two plain spaces, the limit is 2: the spaces go and
// the tab stays.
void chopTrailingSpaces(QString& text, qsizetype limit) {
    while (text.size() > limit && (text.back() == u' ' || text.back() == u'\t')) {
        text.chop(1);
    }
}

// Qt reads "@Variant(" and "@DateTime(" values that end with ")" from a
// binary stream; "@@" is the escape of a plain "@".
bool decodedElement(const QString& element) {
    return element.endsWith(u')') &&
           (element.startsWith(QLatin1String("@Variant(")) || element.startsWith(QLatin1String("@DateTime(")));
}

// The end of the logical line that starts at `from`: a backslash takes the
// next character with it, a line break included.
qsizetype logicalLineEnd(const QByteArray& file, qsizetype from) {
    qsizetype at = from;
    while (at < file.size() && file[at] != '\n' && file[at] != '\r') {
        at += file[at] == '\\' ? 2 : 1;
    }
    // A backslash as the last byte steps one past the end, so the result is held to the file's
    // size.
    return std::min(at, file.size());
}

}  // namespace

// Commas split only outside quotes: a, "b, c" gives the two elements "a" and "b, c". An empty
// value gives one empty element, so the result is never an empty list.
QStringList unescaped(QByteArrayView raw) {
    QStringList elements;
    QString current;
    bool list = false;
    bool quoted = false;
    bool currentQuoted = false;
    qsizetype at = 0;
    qsizetype chopLimit = 0;
    const auto skipSpaces = [&] {
        while (at < raw.size() && (raw[at] == ' ' || raw[at] == '\t')) {
            ++at;
        }
        // What is collected so far is now protected; only plain blanks added after this point may
        // be chopped.
        chopLimit = current.size();
    };
    skipSpaces();
    while (at < raw.size()) {
        const char letter = raw[at];
        if (letter == '\\') {
            ++at;
            if (at >= raw.size()) {
                break;
            }
            const char escaped = raw[at++];
            bool known = false;
            if (const char16_t simple = simpleEscape(escaped, known); known) {
                current += QChar(simple);
                chopLimit = current.size();
                continue;
            }
            if (escaped == 'x' || (escaped >= '0' && escaped <= '7')) {
                // Qt keeps adding digits to a 16-bit value as long as they come.
                const int base = escaped == 'x' ? 16 : 8;
                char16_t value = escaped == 'x' ? 0 : char16_t(escaped - '0');
                bool any = escaped != 'x';
                // Both \x40 and \100 give 64, the "@". The digits have no maximum count and the
                // value wraps at 16 bits, so \x10040 also ends as 0x40.
                while (at < raw.size()) {
                    const int digit = hexDigit(raw[at]);
                    if (digit < 0 || digit >= base) {
                        break;
                    }
                    value = char16_t(value * base + digit);
                    any = true;
                    ++at;
                }
                // An \x without a digit after it adds no character.
                if (any) {
                    current += QChar(value);
                }
            } else if ((escaped == '\n' || escaped == '\r') && at < raw.size() &&
                       (raw[at] == '\n' || raw[at] == '\r') && raw[at] != escaped) {
                // A backslash before a line break adds nothing to the text, and a break of two
                // different characters is skipped as one.
                ++at;
            }
            chopLimit = current.size();
            continue;
        }
        if (letter == '"') {
            ++at;
            currentQuoted = true;
            quoted = !quoted;
            if (!quoted) {
                skipSpaces();
            }
            continue;
        }
        if (letter == ',' && !quoted) {
            if (!currentQuoted) {
                chopTrailingSpaces(current, chopLimit);
            }
            list = true;
            elements.append(std::exchange(current, QString()));
            currentQuoted = false;
            ++at;
            skipSpaces();
            continue;
        }
        // Starting one past `at` lets a quoted comma be taken as plain text and keeps the loop
        // moving. The run stops only at ASCII characters, so a multi-byte UTF-8 character is never
        // split between two conversions.
        qsizetype end = at + 1;
        while (end < raw.size() && raw[end] != '\\' && raw[end] != '"' && raw[end] != ',') {
            ++end;
        }
        current += QString::fromUtf8(raw.sliced(at, end - at));
        at = end;
    }
    if (!currentQuoted) {
        chopTrailingSpaces(current, chopLimit);
    }
    if (list || elements.isEmpty()) {
        elements.append(current);
    }
    return elements;
}

bool decodesFromBinary(QByteArrayView raw) {
    const QStringList elements = unescaped(raw);
    return std::any_of(elements.begin(), elements.end(), decodedElement);
}

// `dropped` is added to and not reset, so the caller sets it to zero first.
QByteArray withoutThem(const QByteArray& file, int& dropped) {
    QByteArray kept;
    kept.reserve(file.size());
    qsizetype at = 0;
    while (at < file.size()) {
        const qsizetype end = logicalLineEnd(file, at);
        const QByteArrayView line(file.constData() + at, end - at);
        // The line break (or breaks) that ends it goes with it.
        qsizetype next = end;
        if (next < file.size() && file[next] == '\r') {
            ++next;
        }
        if (next < file.size() && file[next] == '\n') {
            ++next;
        }
        // Comments and section lines are looked at too: dropping one costs
        // nothing, reading one as a comment where Qt does not would.
        const qsizetype equals = line.indexOf('=');
        // The first equals sign ends the key; later ones belong to the value. A line without one
        // has no value and is kept.
        if (equals >= 0 && decodesFromBinary(line.sliced(equals + 1))) {
            ++dropped;
        } else {
            kept.append(file.constData() + at, next - at);
        }
        at = next;
    }
    return kept;
}

}  // namespace platform::decodedvalues
