// StageModel's cutting of a slide picture into its plate and pieces.

#include "Cuewell/talks/views/StageModel.h"

#include <QPainter>

#include <cmath>
#include <cstdlib>

namespace {

// A pixel is ink when its colour is this far (the sum of the channel
// differences) or more from the background.
constexpr int plateInk = 31;
// Rounds of widening a side.
constexpr int plateRounds = 14;
// The copy's pixels looked at beyond the rectangle at the start.
constexpr int plateReachSides = 4;
// Unlike the columns at the sides, these rows stay fixed while grown() widens.
constexpr int plateReachRows = 2;
// The cut's margin on every side, as a share of the picture's width.
constexpr double plateMargin = 0.004;

bool plateIsInk(const Pixels& pixels, const Pixels::Colour& background, int x, int y) {
    const Pixels::Colour colour = pixels.at(x, y);
    return std::abs(colour.r - background.r) + std::abs(colour.g - background.g) + std::abs(colour.b - background.b) >=
           plateInk;
}

}  // namespace

// Widens a piece sideways, in columns of the copy, while ink goes on past its edges. On a copy 640
// wide, a rectangle from 0.25 to 0.5 starts at columns 156 and 324; each side then moves at most
// 14 columns outward. Those starting columns count in the result even when no ink is met, so this
// rectangle grows by at least 4 columns a side.
QRectF StageModel::grown(const QRectF& rect, const Pixels& pixels, const Pixels::Colour& background,
                         const QList<QRectF>& beside) {
    const int width = pixels.width;
    const int height = pixels.height;
    if (width < 1 || height < 1) {
        return rect;
    }
    // Ink inside a neighbour does not count as this piece's. Neighbours that overlap the rectangle
    // are left out of that rule, as they would hide the piece's own ink.
    QList<QRectF> others;
    for (const QRectF& other : beside) {
        if (!other.intersects(rect)) {
            others.append(other);
        }
    }
    int left = int(std::floor(rect.left() * width)) - plateReachSides;
    int right = int(std::floor(rect.right() * width)) + plateReachSides;
    const int top = int(std::floor(rect.top() * height)) - plateReachRows;
    const int bottom = std::max(top, int(std::floor(rect.bottom() * height)) + plateReachRows);

    const auto counts = [&](int x, int y) {
        // The range test has to come before the colour is read: at() checks nothing, and a
        // rectangle at the left edge starts its search at column −4.
        if (x < 0 || x >= width || y < 0 || y >= height || !plateIsInk(pixels, background, x, y)) {
            return false;
        }
        const QPointF centre((x + 0.5) / width, (y + 0.5) / height);
        for (const QRectF& other : others) {
            if (other.contains(centre)) {
                return false;
            }
        }
        return true;
    };
    const auto side = [&](int first, int second) {
        for (int y = top; y <= bottom; ++y) {
            if (counts(first, y) || counts(second, y)) {
                return true;
            }
        }
        return false;
    };
    for (int round = 0; round < plateRounds; ++round) {
        // Two columns are tested for each step of one, so a single blank column does not stop the
        // widening but two in a row do.
        const bool leftGrew = side(left, left + 1);
        if (leftGrew) {
            --left;
        }
        const bool rightGrew = side(right - 1, right);
        if (rightGrew) {
            ++right;
        }
        if (!leftGrew && !rightGrew) {
            break;
        }
    }
    // The rectangle's own top and height are kept, so the union can change only the left and right
    // edges.
    const QRectF reach(double(left) / width, rect.top(), double(right - left) / width, rect.height());
    return rect.united(reach);
}

// Ink and background are judged on the smaller copy, but the cuts are made in the full picture;
// this works because rectangles are shares of the width and height. Where the analysis cannot be
// done, the picture serves as its own plate and no piece is cut.
StageModel::Drawn StageModel::take(const QImage& picture, const QSet<int>& apart, const QList<DeckBlock>& pieces) {
    const Drawn uncut{picture, picture, {}};
    if (apart.isEmpty() || picture.isNull()) {
        return uncut;
    }
    const std::optional<Pixels> copy = Pixels::of(Deck::smaller(picture, analysisWidth));
    if (!copy) {
        return uncut;
    }
    const std::optional<Pixels::Colour> background = copy->background();
    if (!background) {
        return uncut;
    }
    QImage plate = picture.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    if (plate.isNull()) {
        return uncut;
    }
    const double width = picture.width();
    const double height = picture.height();
    const double margin = plateMargin * width;
    const QRect bounds(0, 0, picture.width(), picture.height());
    const QColor fill(background->r, background->g, background->b);

    Drawn drawn{picture, {}, {}};
    QPainter painter(&plate);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const int index : apart) {
        if (index < 0 || index >= pieces.size()) {
            continue;
        }
        QList<QRectF> others;
        for (qsizetype other = 0; other < pieces.size(); ++other) {
            if (other != index) {
                others.append(pieces[other].rect);
            }
        }
        const QRectF widened = grown(pieces[index].rect, *copy, *background, others);
        // Rounding goes outward after the margin is added. In a picture 1000 pixels wide the
        // margin is 4, so edges at 0.25 and 0.5 become 246 and 504.
        const double x0 = std::floor(widened.left() * width - margin);
        const double y0 = std::floor(widened.top() * height - margin);
        const double x1 = std::ceil(widened.right() * width + margin);
        const double y1 = std::ceil(widened.bottom() * height + margin);
        // Clamped before the conversion so a rectangle far off the slide
        // cannot overflow an int.
        const auto clampX = [&](double value) { return int(std::clamp(value, -1.0, width + 1)); };
        const auto clampY = [&](double value) { return int(std::clamp(value, -1.0, height + 1)); };
        // QRect includes its bottom right corner, hence the − 1: 246 and 504 give columns 246 to
        // 503, a width of 258.
        const QRect cut =
            QRect(QPoint(clampX(x0), clampY(y0)), QPoint(clampX(x1) - 1, clampY(y1) - 1)).intersected(bounds);
        if (cut.isEmpty()) {
            continue;
        }
        // Copied from the untouched picture, not the plate, so overlapping cuts do not depend on
        // the unspecified order of the set. The rectangle is taken from the clipped cut and so
        // matches the image's pixels.
        drawn.pieces.insert(index, {picture.copy(cut), QRectF(cut.x() / width, cut.y() / height, cut.width() / width,
                                                              cut.height() / height)});
        painter.fillRect(cut, fill);
    }
    // Copying a QImage with an active painter copies its pixels, so painting ends before the plate
    // is handed on.
    painter.end();
    drawn.plate = drawn.pieces.isEmpty() ? picture : plate;
    return drawn;
}
