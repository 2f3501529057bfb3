#pragma once

#include "Cuewell/talks/Deck.h"

#include <QImage>
#include <QList>
#include <QRectF>

#include <optional>

// The pieces of a slide: the areas of text, pictures or shapes that can
// come in one by one. Ink is told from the background on the slide's
// picture, grouped into regions, put together with the slide's text blocks,
// merged until at most 14 are left, and read in rows from left to right.
// Holds no state; runs on any thread.
class Pieces {
public:
    // Pieces a slide has at most, and the width its picture is drawn at to
    // find them (160 cells of 4 × 4 pixels a row).
    static constexpr int most = 14;
    static constexpr int pictureWidth = 640;
    static constexpr int columns = 160;
    // The width of the marked picture.
    static constexpr int markedWidth = 1024;

    // A candidate piece and whether it holds a text block.
    struct Box {
        QRectF rect;
        bool text = false;
        bool operator==(const Box&) const = default;
    };
    // The closest pair of boxes and their gap.
    struct Pair {
        qsizetype i = 0;
        qsizetype j = 0;
        double gap = 0;
        bool operator==(const Pair&) const = default;
    };

    // The pieces of the slide shown on the page, each named by the texts of
    // the blocks whose centre lies in it; none when the picture cannot be
    // made, has no clear background, or is one picture as a whole.
    static QList<DeckBlock> find(const platform::PdfPage& page, const QList<DeckBlock>& texts);
    // The same on a picture already drawn `pictureWidth` pixels wide.
    static QList<DeckBlock> find(const QImage& picture, const QList<DeckBlock>& texts);

    // The page drawn `markedWidth` pixels wide with each piece framed and
    // numbered from 1; a null image when the picture cannot be made.
    static QImage marked(const platform::PdfPage& page, const QList<DeckBlock>& pieces);
    static QImage marked(const QImage& picture, const QList<DeckBlock>& pieces);

    // The gap between two boxes in widths of a 16:9 slide: a diagonal
    // neighbour counts double, touching or overlapping boxes 0.
    static double gap(const QRectF& a, const QRectF& b);
    // The first closest pair in order (i, then j), a pair of two text boxes
    // left out unless `texts`; nothing when there is no pair.
    static std::optional<Pair> nearest(const QList<Box>& boxes, bool texts);
    // The boxes merged as the pieces are: overlapping pairs first, then the
    // nearest pair while there are more than 14 boxes or it is closer than
    // 0.026, each merge keeping the union at the smaller index.
    static QList<Box> merged(QList<Box> boxes);
};
