#pragma once

#include <QByteArray>
#include <QImage>

namespace platform {

// An SVG document drawn by librsvg from its bytes alone: with no base
// address, no image, style or font it names is read from a file or the
// network. Its longer side becomes longerSide pixels (a small drawing is
// enlarged); a null image when the bytes are no drawing or declare no
// positive size.
QImage svgDrawing(const QByteArray& document, int longerSide);

}  // namespace platform
