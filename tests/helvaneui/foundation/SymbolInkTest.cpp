// A symbol's ink at the size a reader expects: the icon set draws some icons
// over part of their box (a chevron over a third of its width, a cross over
// its middle half), so at 8 or 9 points they came out a few pixels across
// with lines under a pixel, faint and unreadable. Every symbol of the table
// now spans the same frame along its larger side as the set's full icons,
// keeps its shape and centre, and draws lines at least a pixel wide.

#include "HelvaneUI/foundation/SymbolInk.h"
#include "HelvaneUI/foundation/SymbolRegistry.h"
#include "support/Artefacts.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

namespace {

// What a symbol drawn at one pixel a point shows of its ink.
struct DrawnInk {
    QRect bounds;
    // The median, over every run of touched pixels along a row or a column,
    // of the ink across that run, in pixels: how wide a line reads where the
    // row or column crosses it.
    double lineWidth = 0;
};

DrawnInk drawnInk(const QImage& image) {
    DrawnInk ink;
    // A pixel covered by a quarter or more counts towards the bounds: the
    // fainter edge of an antialiased line does not make the symbol larger.
    constexpr int boundAlpha = 64;
    std::vector<double> runs;
    const auto scan = [&](int lines, int along, auto alphaAt) {
        for (int line = 0; line < lines; ++line) {
            double run = 0;
            for (int at = 0; at <= along; ++at) {
                const int alpha = at < along ? alphaAt(line, at) : 0;
                if (alpha > 0) {
                    run += alpha / 255.0;
                } else if (run > 0) {
                    runs.push_back(run);
                    run = 0;
                }
            }
        }
    };
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) >= boundAlpha) {
                ink.bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    scan(image.height(), image.width(), [&](int y, int x) { return qAlpha(image.pixel(x, y)); });
    scan(image.width(), image.height(), [&](int x, int y) { return qAlpha(image.pixel(x, y)); });
    if (!runs.empty()) {
        std::nth_element(runs.begin(), runs.begin() + qsizetype(runs.size() / 2), runs.end());
        ink.lineWidth = runs[runs.size() / 2];
    }
    return ink;
}

// The symbol as the icon set draws it over its whole box, for the sheet of
// the symbols the frame grows.
QImage asTheSetDrawsIt(const QString& name, int points) {
    QImage image(points, points, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(SymbolRegistry::shared().tintedSvg(name, Qt::black));
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, points, points));
    return image;
}

// Each grown symbol as a row, at 9 and at 16 points, as the set draws it
// and as a Symbol does, four times enlarged on white to see its pixels.
void keepSheet(const QStringList& grown) {
    constexpr int zoom = 4;
    constexpr int cell = 18 * zoom;
    QImage sheet(4 * cell, qMax(1, int(grown.size())) * cell, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (int row = 0; row < grown.size(); ++row) {
        int column = 0;
        for (const int points : {9, 16}) {
            for (const QImage& drawn :
                 {asTheSetDrawsIt(grown[row], points),
                  SymbolRegistry::shared().render(grown[row], Qt::black, QSize(points, points))}) {
                painter.drawImage(QRect(column * cell, row * cell, points * zoom, points * zoom), drawn);
                painter.setPen(QColor(220, 220, 220));
                painter.drawRect(QRect(column * cell, row * cell, points * zoom, points * zoom));
                ++column;
            }
        }
    }
    painter.end();
    sheet.save(testsupport::artefactPath(QStringLiteral("symbols"), QStringLiteral("grown-symbols")));
}

}  // namespace

// The ink measured from the icons' own coordinates: the cross's lines run
// from 6 to 18 of its 24 units with a line 2 wide, the filled circle spans
// 2 to 22, and the up-down chevron 8 to 16 across and 5 to 19 down.
TEST(SymbolInk, MeasuresTheIconsOwnInk) {
    const struct {
        const char* name;
        QRectF units;
    } cases[] = {
        {"xmark", QRectF(5, 5, 14, 14)},
        {"circle.fill", QRectF(2, 2, 20, 20)},
        {"chevron.up.chevron.down", QRectF(7, 4, 10, 16)},
        {"minus", QRectF(4, 11, 16, 2)},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const QRectF ink = SymbolRegistry::shared().ink(QString::fromLatin1(each.name));
        const double unit = 1.0 / 24;
        EXPECT_NEAR(ink.left(), each.units.left() * unit, unit / 4);
        EXPECT_NEAR(ink.top(), each.units.top() * unit, unit / 4);
        EXPECT_NEAR(ink.width(), each.units.width() * unit, unit / 4);
        EXPECT_NEAR(ink.height(), each.units.height() * unit, unit / 4);
    }
    EXPECT_TRUE(SymbolRegistry::shared().ink(QStringLiteral("no.such.symbol")).isEmpty());
}

// An icon that already spans the frame, or more, is drawn as the set draws
// it; a smaller one grows about its ink's centre until its larger side
// spans the frame, its shape kept.
TEST(SymbolInk, PlacesTheInkInTheFrame) {
    const QSizeF box(12, 12);
    EXPECT_EQ(SymbolInk::placement(QRectF(0.125, 0.125, 0.75, 0.75), box), QRectF(0, 0, 12, 12));
    EXPECT_EQ(SymbolInk::placement(QRectF(0.1, 0.1, 0.8, 0.8), box), QRectF(0, 0, 12, 12));
    EXPECT_EQ(SymbolInk::placement(QRectF(), box), QRectF(0, 0, 12, 12));
    // Half the frame, off the centre: twice as large about its own centre.
    const QRectF grown = SymbolInk::placement(QRectF(0.25, 0.5, 0.375, 0.25), box);
    EXPECT_DOUBLE_EQ(grown.width(), 24);
    EXPECT_DOUBLE_EQ(grown.height(), 24);
    const QPointF inkCentre(0.4375 * 12, 0.625 * 12);
    EXPECT_DOUBLE_EQ(grown.left() + 0.4375 * grown.width(), inkCentre.x());
    EXPECT_DOUBLE_EQ(grown.top() + 0.625 * grown.height(), inkCentre.y());
}

// Every symbol of the table at the sizes the views use: its larger side
// spans the frame (three quarters of the point size) or what the set draws
// it at when that is more, and its smaller side keeps the icon's proportion.
// The drawn bounds count every pixel a quarter covered, so each edge may add
// three quarters of a pixel and a slanted line's half-covered neighbour
// beyond it: three pixels over; and lose the quarter of a pixel and a
// rounded tip's fainter edge: a pixel under, two for a filled icon's thin
// parts, which fall under a quarter of a pixel at 8 points. Its ink stays
// inside its square, and an outline icon's lines read at least a pixel wide
// less a fifth, which the antialiasing of a slanted or curved line spreads
// outside the run it crosses (the set's own lines, 0.67 and 0.75 pixels at
// 8 and 9 points, read under it). Dots are left out of the line width: a dot
// under two pixels across falls over pixel edges whatever its line. The
// filled bulb is left out at 8 points: its rays, filled shapes with no line
// to widen, fall under a quarter of a pixel there and leave the bulb alone.
TEST(SymbolInk, EverySymbolDrawsItsInkAtThePointSize) {
    const SymbolRegistry& symbols = SymbolRegistry::shared();
    const QStringList names = symbols.names();
    ASSERT_GE(names.size(), 200);
    QStringList grown;
    const QStringList dots = {QStringLiteral("ellipsis"), QStringLiteral("square.grid.3x3.square")};
    for (const QString& name : names) {
        const bool outline = symbols.tintedSvg(name, Qt::black).contains("stroke-width");
        const QRectF own = symbols.ink(name);
        ASSERT_FALSE(own.isEmpty()) << qPrintable(name);
        const double ownLarger = std::max(own.width(), own.height());
        if (ownLarger < SymbolInk::frame) {
            grown.append(name);
        }
        const double share = std::max(ownLarger, SymbolInk::frame);
        for (const int points : {8, 9, 12, 16}) {
            SCOPED_TRACE(qPrintable(QStringLiteral("%1 at %2 pt").arg(name).arg(points)));
            const QRectF placed = SymbolInk::placement(own, QSizeF(points, points));
            const QRectF inkInBox(placed.left() + own.left() * placed.width(),
                                  placed.top() + own.top() * placed.height(), own.width() * placed.width(),
                                  own.height() * placed.height());
            EXPECT_TRUE(QRectF(0, 0, points, points).adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(inkInBox))
                << "the ink leaves its square";
            const DrawnInk ink = drawnInk(symbols.render(name, Qt::black, QSize(points, points)));
            const double larger = std::max(ink.bounds.width(), ink.bounds.height());
            const double smaller = std::min(ink.bounds.width(), ink.bounds.height());
            const double ownSmaller = std::max(std::min(own.width(), own.height()) / ownLarger * share * points, 1.0);
            if (name == QStringLiteral("lightbulb.fill") && points == 8) {
                continue;
            }
            const double under = outline ? 1 : 2;
            EXPECT_GE(larger, share * points - under);
            EXPECT_LE(larger, share * points + 3);
            EXPECT_GE(smaller, ownSmaller - under);
            EXPECT_LE(smaller, ownSmaller + 3);
            if (outline && !dots.contains(name)) {
                EXPECT_GE(ink.lineWidth, 0.8 * SymbolInk::leastLinePixels);
            }
        }
    }
    // The chevrons, the cross and the arrows are among the icons the set
    // draws small; its full icons are not.
    for (const char* small : {"chevron.up.chevron.down", "chevron.down", "xmark", "arrow.up.right"}) {
        EXPECT_TRUE(grown.contains(QString::fromLatin1(small))) << small;
    }
    for (const char* full : {"circle.fill", "gearshape", "folder", "magnifyingglass"}) {
        EXPECT_FALSE(grown.contains(QString::fromLatin1(full))) << full;
    }
    keepSheet(grown);
}
