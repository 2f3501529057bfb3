#pragma once

#include <QByteArray>
#include <QRectF>
#include <QSizeF>

// How a symbol's ink sits in the square it is asked to fill, as a symbol font
// sets its glyphs: the point size sets the ink's larger side, so a narrow or
// short icon of the set draws as large as a full one in its longer direction
// and keeps its shape, its centre and its line weight; its lines are never
// thinner than one device pixel.
namespace SymbolInk {

// The share of the square a symbol's ink spans along its larger side: the
// frame the icon set draws its full icons in (their outlines run over 18 of
// their 24 units, lines included). An icon drawn that large or larger is
// drawn as the set draws it.
inline constexpr double frame = 0.75;

// The thinnest line a symbol is drawn with, in device pixels.
inline constexpr double leastLinePixels = 1;

// The bounds of an SVG icon's ink as shares of its view box; empty when it
// draws nothing.
QRectF measure(const QByteArray& svg);

// Where the icon's whole view box is drawn for a symbol filling a square of
// `box`, given its ink as shares of the view box: the view box grown about
// the ink's centre until the ink's larger side spans the frame, never shrunk.
QRectF placement(const QRectF& ink, const QSizeF& box);

}  // namespace SymbolInk
