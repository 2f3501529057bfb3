#pragma once

#include "Platform/images/RgbaImage.h"

#include <QString>
#include <QStringList>

#include <array>

namespace testsupport {

// Red, green, blue and alpha of one pixel of a bitmap (premultiplied).
using Rgba = std::array<int, 4>;
Rgba rgbaAt(const platform::RgbaImage& picture, int x, int y);

// Each channel within the tolerance of the expected one.
bool nearRgba(const Rgba& actual, const Rgba& expected, int tolerance = 24);

// Runs a program that makes or reads pictures (ImageMagick's convert and
// identify, heif-enc) and gives its standard output; a failure to start,
// finish or succeed fails the running test.
QByteArray runPictureTool(const QString& program, const QStringList& arguments);

}  // namespace testsupport
