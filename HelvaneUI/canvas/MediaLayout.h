#pragma once

#include <QList>
#include <QString>

// How a media block lays out its tiles by its style: "hero" puts the first
// two in a column, 250 high; "strip" the first six in one row, 112 high;
// any other style is a grid of all of them, three columns from five items
// on (130 high) and two below (170 high), the last row's tiles sharing the
// whole width. Every layout is rows of item indices whose tiles share the
// row's width equally, 8 apart either way.
struct MediaLayout {
    QList<QList<int>> rows;
    double tileHeight = 0;
    int columns = 0;

    static constexpr double spacing = 8;

    static MediaLayout of(const QString& style, int count);
    // The width of each of `tiles` tiles in a row `width` wide.
    static double tileWidth(double width, int tiles);

    bool operator==(const MediaLayout&) const = default;
};
