#pragma once

#include <QImage>
#include <QString>

// Whether a screen picture shows its view rather than an empty frame.
namespace screenchecks {

// The picture holds more than the backdrop and one flat colour: a share of
// pixels in colours of the view's own, and many of them (text and edges),
// but for a closed prompter, which is the outline alone; the setup and
// settings pictures also show their page's title where it stands.
bool drawsItsView(const QImage& picture, const QString& name);
// What the picture holds, for a failure's message.
QString describe(const QImage& picture);

}  // namespace screenchecks
