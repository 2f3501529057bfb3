#include "Cuewell/talks/views/Pieces.h"

#include "Cuewell/talks/views/Pixels.h"
#include "HelvaneUI/foundation/Fonts.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A cell is ink when one of its pixels is this far from the background.
constexpr int inkDistance = 31;
// Two text lines overlapping by less than this share of the lower one's
// height are cut apart at the middle of the overlap.
constexpr double cutOverlap = 0.45;
// Thin horizontal rules and vertical dividers are dropped.
constexpr double ruleHeight = 0.016;
constexpr double dividerWidth = 0.011;
constexpr double ruleLength = 0.2;
// Boxes overlap when they share more than this both ways; they are merged
// while closer than closeGap, and a box past wholeSlide both ways makes the
// slide one picture.
constexpr double overlapping = 0.0005;
constexpr double closeGap = 0.026;
constexpr double wholeSlide = 0.92;
// Boxes whose tops lie this close read as one row.
constexpr double sameRow = 0.06;
// A vertical fraction of the slide counts 9/16 as much as a horizontal one.
constexpr double heightWeight = 0.5625;
// The marks of the marked picture: frames 2 pixels wide, labels in the
// bold face at 19 pixels.
constexpr double frameWidth = 2;
constexpr double labelSize = 19;
constexpr int labelRight = 34;
constexpr int labelTop = 24;
constexpr int labelAbove = 10;

using Box = Pieces::Box;
using Pair = Pieces::Pair;

// The intersection of two rects when they meet, edges touching included.
std::optional<QRectF> meeting(const QRectF& a, const QRectF& b) {
    const double left = std::max(a.left(), b.left());
    const double right = std::min(a.right(), b.right());
    const double top = std::max(a.top(), b.top());
    const double bottom = std::min(a.bottom(), b.bottom());
    if (left > right || top > bottom) {
        return std::nullopt;
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

bool overlapsSo(const QRectF& a, const QRectF& b) {
    const std::optional<QRectF> shared = meeting(a, b);
    return shared && shared->width() > overlapping && shared->height() > overlapping;
}

// Whole part of a fraction times a count, towards zero, kept in range.
int truncated(double value) {
    return int(std::trunc(std::clamp(value, -1e6, 1e6)));
}

bool inside(const QRectF& rect, const QPointF& point) {
    return point.x() >= rect.left() && point.x() < rect.right() && point.y() >= rect.top() && point.y() < rect.bottom();
}

bool comesBefore(const QRectF& a, const QRectF& b) {
    const double apart = std::abs(a.top() - b.top());
    return (apart <= sameRow && a.left() < b.left()) || (apart > sameRow && a.top() < b.top());
}

// Merges boxes as the pieces are merged, without scanning every pair again
// after each merge: rows of pairs found free of overlaps stay so until one
// of their boxes changes, and each box keeps its nearest partner after it.
class PieceMerger {
public:
    explicit PieceMerger(QList<Box> boxes) : boxes_(std::move(boxes)) {}

    QList<Box> run() {
        qsizetype verified = 0;
        settleRows(verified);
        while (true) {
            const bool crowded = boxes_.size() > Pieces::most;
            const std::optional<Pair> pair = nearest(crowded);
            if (!pair || !(crowded || pair->gap < closeGap)) {
                break;
            }
            merge(pair->i, pair->j);
            verified = boxes_.size();
            settle(pair->i, verified);
        }
        return boxes_;
    }

private:
    struct Best {
        qsizetype j = -1;
        double gap = 0;
        bool dirty = true;
    };

    bool skipped(qsizetype a, qsizetype b, bool texts) const { return !texts && boxes_[a].text && boxes_[b].text; }

    // The overlap scan: every pair of the rows before `verified` is free of
    // overlaps; the first overlapping pair in order is merged until none is
    // left.
    void settleRows(qsizetype& verified) {
        while (verified < boxes_.size()) {
            const qsizetype row = verified;
            qsizetype partner = -1;
            for (qsizetype column = row + 1; column < boxes_.size(); ++column) {
                if (overlapsSo(boxes_[row].rect, boxes_[column].rect)) {
                    partner = column;
                    break;
                }
            }
            if (partner < 0) {
                ++verified;
                continue;
            }
            merge(row, partner);
            settle(row, verified);
        }
    }

    // Box k has just changed, and every pair without it before the row
    // `verified` is free of overlaps: the first overlapping pair is one of
    // k's, with an earlier box first, then with a later one.
    void settle(qsizetype k, qsizetype& verified) {
        while (true) {
            std::optional<std::pair<qsizetype, qsizetype>> found;
            for (qsizetype a = 0; a < k && !found; ++a) {
                if (overlapsSo(boxes_[a].rect, boxes_[k].rect)) {
                    found = std::pair{a, k};
                }
            }
            for (qsizetype b = k + 1; b < boxes_.size() && !found; ++b) {
                if (overlapsSo(boxes_[k].rect, boxes_[b].rect)) {
                    found = std::pair{k, b};
                }
            }
            if (!found) {
                break;
            }
            merge(found->first, found->second);
            if (found->second < verified) {
                --verified;
            }
            k = found->first;
        }
        if (k == verified) {
            ++verified;
        }
    }

    void merge(qsizetype i, qsizetype j) {
        boxes_[i] = {boxes_[i].rect.united(boxes_[j].rect), boxes_[i].text || boxes_[j].text};
        boxes_.removeAt(j);
        if (best_.empty()) {
            return;
        }
        best_.erase(best_.begin() + j);
        for (qsizetype a = 0; a < qsizetype(best_.size()); ++a) {
            Best& best = best_[size_t(a)];
            if (a == i || best.dirty || best.j == i || best.j == j) {
                best.dirty = true;
                continue;
            }
            if (best.j > j) {
                --best.j;
            }
            if (a < i && !skipped(a, i, texts_)) {
                const double gap = Pieces::gap(boxes_[a].rect, boxes_[i].rect);
                if (best.j < 0 || gap < best.gap || (gap == best.gap && i < best.j)) {
                    best = {i, gap, false};
                }
            }
        }
    }

    std::optional<Pair> nearest(bool texts) {
        if (best_.size() != size_t(boxes_.size()) || texts != texts_) {
            best_.assign(size_t(boxes_.size()), Best{});
            texts_ = texts;
        }
        std::optional<Pair> found;
        for (qsizetype a = 0; a < boxes_.size(); ++a) {
            Best& best = best_[size_t(a)];
            if (best.dirty) {
                best = {-1, 0, false};
                for (qsizetype b = a + 1; b < boxes_.size(); ++b) {
                    if (skipped(a, b, texts)) {
                        continue;
                    }
                    const double gap = Pieces::gap(boxes_[a].rect, boxes_[b].rect);
                    if (best.j < 0 || gap < best.gap) {
                        best = {b, gap, false};
                    }
                }
            }
            if (best.j >= 0 && (!found || best.gap < found->gap)) {
                found = Pair{a, best.j, best.gap};
            }
        }
        return found;
    }

    QList<Box> boxes_;
    std::vector<Best> best_;
    bool texts_ = false;
};

// The ink grid: 160 cells a row, R rows, a cell for each 4 × 4 pixels.
struct Grid {
    int rows = 0;
    std::vector<char> cells;
    char& at(int column, int row) { return cells[size_t(row) * Pieces::columns + size_t(column)]; }
    char at(int column, int row) const { return cells[size_t(row) * Pieces::columns + size_t(column)]; }
};

Grid inkOf(const Pixels& pixels, const Pixels::Colour& background) {
    Grid ink{pixels.height / 4, {}};
    ink.cells.assign(size_t(ink.rows) * Pieces::columns, 0);
    for (int y = 0; y < ink.rows * 4; ++y) {
        for (int x = 0; x < Pieces::columns * 4; ++x) {
            const Pixels::Colour colour = pixels.at(x, y);
            if (std::abs(colour.r - background.r) + std::abs(colour.g - background.g) +
                    std::abs(colour.b - background.b) >=
                inkDistance) {
                ink.at(x / 4, y / 4) = 1;
            }
        }
    }
    return ink;
}

// Step 4: two text lines that overlap a little are cut at the middle of
// their overlap.
void cutOverlappingLines(QList<DeckBlock>& texts) {
    for (qsizetype i = 0; i < texts.size(); ++i) {
        for (qsizetype j = i + 1; j < texts.size(); ++j) {
            QRectF& a = texts[i].rect;
            QRectF& b = texts[j].rect;
            const std::optional<QRectF> shared = meeting(a, b);
            if (!shared || !(shared->height() > 0) ||
                !(shared->height() < cutOverlap * std::min(a.height(), b.height())) || !(b.top() > a.top()) ||
                !(b.bottom() > a.bottom())) {
                continue;
            }
            const double middle = shared->center().y();
            const double bottom = b.bottom();
            a.setHeight(middle - a.top());
            b = QRectF(b.x(), middle, b.width(), bottom - middle);
        }
    }
}

void eraseText(Grid& ink, const QList<DeckBlock>& texts) {
    const int last = Pieces::columns - 1;
    for (const DeckBlock& block : texts) {
        const QRectF& r = block.rect;
        const int firstRow = std::max(0, truncated(r.top() * ink.rows));
        const int lastRow = std::max(0, std::min(ink.rows - 1, truncated(r.bottom() * ink.rows)));
        const int firstColumn = std::max(0, truncated(r.left() * Pieces::columns) - 1);
        const int lastColumn = std::min(last, std::max(0, truncated(r.right() * Pieces::columns) + 1));
        for (int row = firstRow; row <= lastRow; ++row) {
            for (int column = firstColumn; column <= lastColumn; ++column) {
                ink.at(column, row) = 0;
            }
        }
    }
}

Grid grown(const Grid& ink) {
    Grid grid = ink;
    for (int row = 0; row < ink.rows; ++row) {
        for (int column = 0; column < Pieces::columns; ++column) {
            if (!ink.at(column, row)) {
                continue;
            }
            for (int dx = -2; dx <= 2; ++dx) {
                if (column + dx >= 0 && column + dx < Pieces::columns) {
                    grid.at(column + dx, row) = 1;
                }
            }
            if (row > 0) {
                grid.at(column, row - 1) = 1;
            }
            if (row + 1 < ink.rows) {
                grid.at(column, row + 1) = 1;
            }
        }
    }
    return grid;
}

// Step 7: the regions of the grown grid, each boxed around its ink, in the
// order their first cells were met; thin rules left out.
QList<Box> regionsOf(const Grid& ink, const Grid& grid) {
    QList<Box> regions;
    std::vector<char> taken(grid.cells.size(), 0);
    std::vector<std::pair<int, int>> stack;
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < Pieces::columns; ++column) {
            const size_t start = size_t(row) * Pieces::columns + size_t(column);
            if (!grid.cells[start] || taken[start]) {
                continue;
            }
            int firstColumn = Pieces::columns;
            int lastColumn = -1;
            int firstRow = grid.rows;
            int lastRow = -1;
            taken[start] = 1;
            stack.assign(1, {column, row});
            while (!stack.empty()) {
                const auto [c, r] = stack.back();
                stack.pop_back();
                if (ink.at(c, r)) {
                    firstColumn = std::min(firstColumn, c);
                    lastColumn = std::max(lastColumn, c);
                    firstRow = std::min(firstRow, r);
                    lastRow = std::max(lastRow, r);
                }
                const std::pair<int, int> neighbours[] = {{c - 1, r}, {c + 1, r}, {c, r - 1}, {c, r + 1}};
                for (const auto& [nc, nr] : neighbours) {
                    if (nc < 0 || nc >= Pieces::columns || nr < 0 || nr >= grid.rows) {
                        continue;
                    }
                    const size_t cell = size_t(nr) * Pieces::columns + size_t(nc);
                    if (grid.cells[cell] && !taken[cell]) {
                        taken[cell] = 1;
                        stack.push_back({nc, nr});
                    }
                }
            }
            if (lastColumn < 0) {
                continue;
            }
            const QRectF box(double(firstColumn) / Pieces::columns, double(firstRow) / grid.rows,
                             double(lastColumn - firstColumn + 1) / Pieces::columns,
                             double(lastRow - firstRow + 1) / grid.rows);
            const bool rule = (box.height() < ruleHeight && box.width() > ruleLength) ||
                              (box.width() < dividerWidth && box.height() > ruleLength);
            if (!rule) {
                regions.append({box, false});
            }
        }
    }
    return regions;
}

}  // namespace

double Pieces::gap(const QRectF& a, const QRectF& b) {
    const double dx = std::max({0.0, a.left() - b.right(), b.left() - a.right()});
    const double dy = std::max({0.0, a.top() - b.bottom(), b.top() - a.bottom()}) * heightWeight;
    if (dx > 0 && dy > 0) {
        return 2 * (dx + dy);
    }
    return std::max(dx, dy);
}

std::optional<Pieces::Pair> Pieces::nearest(const QList<Box>& boxes, bool texts) {
    std::optional<Pair> found;
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        for (qsizetype j = i + 1; j < boxes.size(); ++j) {
            if (!texts && boxes[i].text && boxes[j].text) {
                continue;
            }
            const double between = gap(boxes[i].rect, boxes[j].rect);
            if (!found || between < found->gap) {
                found = Pair{i, j, between};
            }
        }
    }
    return found;
}

QList<Pieces::Box> Pieces::merged(QList<Box> boxes) {
    return PieceMerger(std::move(boxes)).run();
}

QList<DeckBlock> Pieces::find(const platform::PdfPage& page, const QList<DeckBlock>& texts) {
    return find(Deck::picture(page, pictureWidth), texts);
}

QList<DeckBlock> Pieces::find(const QImage& picture, const QList<DeckBlock>& texts) {
    // A picture less than a cell high has no row of cells to look at.
    if (picture.isNull() || picture.width() != pictureWidth || picture.height() < 4) {
        return {};
    }
    const std::optional<Pixels> pixels = Pixels::of(picture);
    if (!pixels) {
        return {};
    }
    const std::optional<Pixels::Colour> background = pixels->background();
    if (!background) {
        return {};
    }
    Grid ink = inkOf(*pixels, *background);
    QList<DeckBlock> kept;
    for (const DeckBlock& block : texts) {
        if (block.rect.width() != 0 && block.rect.height() != 0) {
            kept.append(block);
        }
    }
    std::stable_sort(kept.begin(), kept.end(),
                     [](const DeckBlock& a, const DeckBlock& b) { return a.rect.top() < b.rect.top(); });
    cutOverlappingLines(kept);
    eraseText(ink, kept);
    QList<Box> boxes;
    for (const DeckBlock& block : kept) {
        boxes.append({block.rect, true});
    }
    boxes.append(regionsOf(ink, grown(ink)));
    boxes = merged(std::move(boxes));
    const bool onePicture = std::any_of(boxes.cbegin(), boxes.cend(), [](const Box& box) {
        return box.rect.width() > wholeSlide && box.rect.height() > wholeSlide;
    });
    if (onePicture) {
        return {};
    }
    QList<QRectF> rects;
    for (const Box& box : boxes) {
        rects.append(box.rect);
    }
    // An insertion sort: the rule is not transitive, so the method matters.
    for (qsizetype i = 1; i < rects.size(); ++i) {
        const QRectF moving = rects[i];
        qsizetype at = i;
        while (at > 0 && comesBefore(moving, rects[at - 1])) {
            rects[at] = rects[at - 1];
            --at;
        }
        rects[at] = moving;
    }
    QList<DeckBlock> pieces;
    for (const QRectF& rect : rects) {
        QStringList names;
        for (const DeckBlock& block : kept) {
            if (inside(rect, block.rect.center())) {
                names.append(block.text);
            }
        }
        pieces.append({names.join(QStringLiteral(" / ")), rect, std::nullopt});
    }
    return pieces;
}

QImage Pieces::marked(const platform::PdfPage& page, const QList<DeckBlock>& pieces) {
    return marked(Deck::picture(page, markedWidth), pieces);
}

QImage Pieces::marked(const QImage& picture, const QList<DeckBlock>& pieces) {
    if (picture.isNull()) {
        return {};
    }
    QImage image = picture.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    if (image.isNull()) {
        return {};
    }
    const double w = image.width();
    const double h = image.height();
    const QColor mark = QColor::fromRgbF(1, 0, 0.6);
    QColor frame = mark;
    frame.setAlphaF(0.9f);
    const QFont font = Fonts::font(labelSize, QFont::Bold);
    const QFontMetricsF metrics(font);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    for (qsizetype index = 0; index < pieces.size(); ++index) {
        const QRectF& r = pieces[index].rect;
        const QRectF box(r.left() * w, r.top() * h, r.width() * w, r.height() * h);
        painter.setPen(QPen(frame, frameWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box);
        // The label sits on the frame's upper left corner and stays inside
        // the picture.
        const QString label = QStringLiteral(" %1 ").arg(index + 1);
        const double left = std::min(w - labelRight, box.left());
        const double bottom = std::max(double(labelTop), box.top() + labelAbove);
        const QRectF back(left, bottom - metrics.height(), metrics.horizontalAdvance(label), metrics.height());
        painter.fillRect(back, mark);
        painter.setPen(Qt::white);
        painter.drawText(QPointF(back.left(), back.bottom() - metrics.descent()), label);
    }
    painter.end();
    return image;
}
