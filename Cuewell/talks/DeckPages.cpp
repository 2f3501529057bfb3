// Deck's operations on the text of a PDF page: its lines, its blocks, and
// the placing of a PowerPoint slide's paragraphs on the lines that draw
// them.

#include "Cuewell/talks/Deck.h"

#include "HelvaneKit/text/Folding.h"
#include "HelvaneKit/text/Graphemes.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Blocks: a joining line's gap below the group and its difference in
// height, as shares of the group's first line.
constexpr double joiningGap = 0.45;
constexpr double joiningHeight = 0.2;
// Placing: a box is grown by these before it is compared with a line, and
// must cover more than this share of the lower of the two heights.
constexpr double grownSides = 0.004;
constexpr double grownEnds = 0.01;
constexpr double coveredHeight = 0.5;
// Placing: a line goes to the best block when it scores at least this, and
// a block whose own rect holds the line's midpoint scores this much more.
constexpr double placedScore = 0.5;
constexpr double insideBonus = 0.3;

const QRectF pageUnitSquare(0, 0, 1, 1);

// Appends a word to a line's or block's text, never keeping more than the
// characters it may hold (and a character more, so a cut still cuts).
void appendPageWord(QString& text, const QString& word) {
    if (text.size() > Deck::pageTextCharacters) {
        return;
    }
    if (!text.isEmpty()) {
        text += u' ';
    }
    text += word.left(Deck::pageTextCharacters + 2);
}

QString cutPageText(const QString& text) {
    return Graphemes::left(text, Deck::pageTextCharacters);
}

bool isBulletLine(const QString& text) {
    static const QRegularExpression bullet(QStringLiteral("^([•●▪‣◦–—\\-*]|\\d{1,2}[.)])(\\s|$)"));
    return bullet.match(text).hasMatch();
}

// The distinct words of a text, case and accents folded away: the pieces
// between characters that are neither letters nor numbers.
QSet<QString> foldedWords(const QString& text) {
    const QString folded = Folding::caseAndDiacritics(text);
    QSet<QString> words;
    QString word;
    for (auto it = folded.cbegin(); it != folded.cend(); ++it) {
        char32_t point = it->unicode();
        if (it->isHighSurrogate() && it + 1 != folded.cend() && (it + 1)->isLowSurrogate()) {
            point = QChar::surrogateToUcs4(*it, *(it + 1));
            if (QChar::isLetterOrNumber(point)) {
                word += *it;
                word += *(it + 1);
                ++it;
                continue;
            }
            ++it;
        } else if (QChar::isLetterOrNumber(point)) {
            word += *it;
            continue;
        }
        if (!word.isEmpty()) {
            words.insert(word);
            word.clear();
        }
    }
    if (!word.isEmpty()) {
        words.insert(word);
    }
    return words;
}

qsizetype sharedWords(const QSet<QString>& a, const QSet<QString>& b) {
    const QSet<QString>& smaller = a.size() <= b.size() ? a : b;
    const QSet<QString>& larger = a.size() <= b.size() ? b : a;
    return std::count_if(smaller.cbegin(), smaller.cend(), [&](const QString& word) { return larger.contains(word); });
}

// Adds an area to what was placed so far (the union of both).
void addPlaced(std::optional<QRectF>& placed, const QRectF& area) {
    placed = placed ? placed->united(area) : area;
}

// Whether the point lies in the rect, its left and top edges counted, its
// right and bottom edges not.
bool holdsPoint(const QRectF& rect, const QPointF& point) {
    return point.x() >= rect.left() && point.x() < rect.right() && point.y() >= rect.top() && point.y() < rect.bottom();
}

}  // namespace

QList<DeckBlock> Deck::lines(const platform::PdfPage& page) {
    const QSizeF shown = page.shownSize();
    if (!(shown.width() > 0) || !(shown.height() > 0)) {
        return {};
    }
    const QList<platform::PdfWord> words = page.words();
    // A line is one chain of next-word links; it starts at a word no other
    // word leads to, and lines come in the order of their first words.
    QList<bool> led(words.size(), false);
    for (const platform::PdfWord& word : words) {
        if (word.next >= 0 && word.next < words.size()) {
            led[word.next] = true;
        }
    }
    QList<bool> taken(words.size(), false);
    QList<DeckBlock> lines;
    for (qsizetype first = 0; first < words.size(); ++first) {
        if (led[first] || taken[first]) {
            continue;
        }
        QString text;
        std::optional<QRectF> bounds;
        for (qsizetype at = first; at >= 0 && at < words.size() && !taken[at]; at = words[at].next) {
            taken[at] = true;
            for (const QString& piece :
                 words[at].text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
                appendPageWord(text, piece);
            }
            addPlaced(bounds, words[at].box);
        }
        if (text.isEmpty() || !bounds || !(bounds->width() > 0) || !(bounds->height() > 0)) {
            continue;
        }
        const QRectF rect = QRectF(bounds->x() / shown.width(), bounds->y() / shown.height(),
                                   bounds->width() / shown.width(), bounds->height() / shown.height())
                                .intersected(pageUnitSquare);
        if (rect.isEmpty()) {
            continue;
        }
        lines.append({cutPageText(text), rect, std::nullopt});
    }
    return lines;
}

QList<DeckBlock> Deck::blocks(const platform::PdfPage& page) {
    return blocks(lines(page));
}

QList<DeckBlock> Deck::blocks(const QList<DeckBlock>& lines) {
    struct Group {
        QString text;
        QRectF rect;
        double line = 0;
    };
    QList<Group> groups;
    for (const DeckBlock& line : lines) {
        const QRectF& l = line.rect;
        if (!groups.isEmpty() && !isBulletLine(line.text)) {
            Group& group = groups.last();
            const QRectF& g = group.rect;
            const double h = group.line;
            const bool joins = l.top() - g.bottom() < joiningGap * h && l.top() > g.top() &&
                               std::abs(l.height() - h) < joiningHeight * h && l.left() < g.right() &&
                               l.right() > g.left();
            if (joins) {
                appendPageWord(group.text, line.text);
                group.rect = g.united(l);
                continue;
            }
        }
        // Groups past the last kept one are dropped, and lines after it
        // could only join those.
        if (groups.size() == pageBlocks) {
            break;
        }
        groups.append({line.text, l, l.height()});
    }
    QList<DeckBlock> blocks;
    blocks.reserve(groups.size());
    for (const Group& group : groups) {
        blocks.append({cutPageText(group.text), group.rect, std::nullopt});
    }
    return blocks;
}

QList<DeckBlock> Deck::place(const QList<DeckBlock>& blocks, const QList<DeckBlock>& lines) {
    QList<std::optional<QRectF>> placed(blocks.size());
    QList<QSet<QString>> blockWords;
    blockWords.reserve(blocks.size());
    for (const DeckBlock& block : blocks) {
        blockWords.append(foldedWords(block.text));
    }
    const auto grown = [](const QRectF& box) { return box.adjusted(-grownSides, -grownEnds, grownSides, grownEnds); };
    for (const DeckBlock& line : lines) {
        const QSet<QString> words = foldedWords(line.text);
        if (words.isEmpty()) {
            continue;
        }
        // The candidates, grouped by their box: paragraphs of one shape.
        QList<QList<qsizetype>> shapes;
        for (qsizetype index = 0; index < blocks.size(); ++index) {
            const DeckBlock& block = blocks[index];
            if (!block.box) {
                continue;
            }
            const QRectF meeting = grown(*block.box).intersected(line.rect);
            const bool meets = !meeting.isEmpty() &&
                               meeting.height() > coveredHeight * std::min(block.box->height(), line.rect.height());
            if (!meets || sharedWords(blockWords[index], words) == 0) {
                continue;
            }
            const auto shape = std::find_if(shapes.begin(), shapes.end(), [&](const QList<qsizetype>& members) {
                return blocks[members.first()].box == block.box;
            });
            if (shape == shapes.end()) {
                shapes.append(QList<qsizetype>{index});
            } else {
                shape->append(index);
            }
        }
        if (shapes.size() >= 2) {
            // The line runs across several shapes: a part of it to the best
            // paragraph of each.
            for (const QList<qsizetype>& members : shapes) {
                qsizetype best = members.first();
                for (const qsizetype member : members) {
                    if (sharedWords(blockWords[member], words) > sharedWords(blockWords[best], words)) {
                        best = member;
                    }
                }
                addPlaced(placed[best], line.rect.intersected(grown(*blocks[best].box)));
            }
            continue;
        }
        qsizetype best = -1;
        double bestScore = 0;
        for (qsizetype index = 0; index < blocks.size(); ++index) {
            const double score = double(sharedWords(blockWords[index], words)) / double(words.size()) +
                                 (holdsPoint(blocks[index].rect, line.rect.center()) ? insideBonus : 0.0);
            if (best < 0 || score > bestScore) {
                best = index;
                bestScore = score;
            }
        }
        if (best >= 0 && bestScore >= placedScore) {
            addPlaced(placed[best], line.rect);
        }
    }
    QList<DeckBlock> moved = blocks;
    for (qsizetype index = 0; index < moved.size(); ++index) {
        if (placed[index]) {
            moved[index].rect = *placed[index];
        }
    }
    return moved;
}
