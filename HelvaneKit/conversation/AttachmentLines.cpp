/*
 * Splits a text into lines and divides them by whether they open with the mark and a space:
 * bodyText keeps the lines without it, attachmentPaths reads those with it. linesOf decides this
 * for both, so a line is either body or attachment. The lines are views into the caller's text,
 * which has to outlive them.
 */
#include "HelvaneKit/conversation/AttachmentLines.h"

#include "HelvaneKit/text/Graphemes.h"

#include <QChar>

#include <vector>

namespace attachmentlines {

namespace {

const QString mark = QStringLiteral("\U0001F4CE");

struct Line {
    QStringView text;
    // Where its third character starts (after the mark), when it is an
    // attachment line.
    qsizetype afterMark = -1;
};

// The lines between line feeds that stand as characters of their own.
std::vector<Line> linesOf(QStringView text) {
    std::vector<Line> lines;
    qsizetype start = 0;
    // The first two characters of the line being read.
    std::vector<QStringView> leading;
    const auto close = [&](qsizetype end) {
        Line line{text.sliced(start, end - start)};
        // Whole characters are compared, so a mark or a space with a combining sign attached does
        // not count.
        if (leading.size() == 2 && leading[0] == mark && leading[1] == u" ") {
            // The mark takes two code units and the space one, so "📎 a.txt" gives 3. Subtracting
            // start makes the offset relative to the line instead of the whole text.
            line.afterMark = leading[1].data() + 1 - text.data() - start;
        }
        lines.push_back(line);
    };
    Graphemes::forEach(text, [&](qsizetype from, qsizetype to) {
        const QStringView character = text.sliced(from, to - from);
        if (character == u"\n") {
            close(from);
            start = to;
            leading.clear();
        } else if (leading.size() < 2) {
            leading.push_back(character);
        }
    });
    // The last line has no line feed to close it, so "a\n" gives "a" and then an empty line.
    close(text.size());
    return lines;
}

bool isLineSpace(char32_t c) {
    return QChar::category(c) == QChar::Separator_Space || c == U'\t' || (c >= 0x0A && c <= 0x0D) || c == 0x85 ||
           c == 0x2028 || c == 0x2029;
}

bool isBlank(char32_t c) {
    return QChar::category(c) == QChar::Separator_Space || c == U'\t';
}

template <typename Test>
QStringView trimmed(QStringView text, Test test) {
    // Every character tested here is one code unit: the separators all lie
    // in the basic plane.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && test(text.at(begin).unicode())) {
        ++begin;
    }
    while (end > begin && test(text.at(end - 1).unicode())) {
        --end;
    }
    return text.sliced(begin, end - begin);
}

}  // namespace

QString bodyText(QStringView text) {
    QStringList kept;
    for (const Line& line : linesOf(text)) {
        if (line.afterMark < 0) {
            kept.append(line.text.toString());
        }
    }
    // The trimmed view points into the joined temporary, which lives only to the end of this
    // statement, so the copy has to be made here.
    return trimmed(kept.join(u'\n'), isLineSpace).toString();
}

QString bodyText(const ConversationMessage& turn) {
    return bodyText(turn.text);
}

QStringList attachmentPaths(QStringView text) {
    static const QString pasted = QStringLiteral("Pasted text");
    static const QString closing = QStringLiteral("): ");
    QStringList paths;
    for (const Line& line : linesOf(text)) {
        if (line.text.isEmpty() || line.afterMark < 0) {
            continue;
        }
        const QStringView rest = trimmed(line.text.sliced(line.afterMark), isBlank);
        const qsizetype last = rest.lastIndexOf(closing);
        // In "Pasted text (12 lines): /tmp/p.txt" the closing stands at 21 and is 3 long, so the
        // path starts at 24. If either part is absent, the whole rest is the path.
        if (rest.startsWith(pasted) && last >= 0) {
            paths.append(rest.sliced(last + closing.size()).toString());
        } else {
            paths.append(rest.toString());
        }
    }
    return paths;
}

QStringList attachmentPaths(const ConversationMessage& turn) {
    return attachmentPaths(turn.text);
}

}  // namespace attachmentlines
