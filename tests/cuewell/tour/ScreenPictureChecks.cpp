#include "ScreenPictureChecks.h"

#include "Cuewell/tour/SnapshotSamples.h"

#include <QHash>

#include <algorithm>

namespace screenchecks {

namespace {

// Colours counted in steps of 8 per channel.
int binOf(QRgb pixel) {
    return ((qRed(pixel) >> 3) << 10) | ((qGreen(pixel) >> 3) << 5) | (qBlue(pixel) >> 3);
}

struct Census {
    qsizetype pixels = 0;
    // Pixels in neither the most frequent colour nor the backdrop.
    qsizetype own = 0;
    // The colours of those pixels.
    qsizetype colours = 0;
};

Census censusOf(const QImage& picture) {
    QHash<int, qsizetype> counts;
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            ++counts[binOf(row[x])];
        }
    }
    const int backdrop = binOf(Snapshots::samples::backdrop().rgb());
    int flat = -1;
    qsizetype most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.key() != backdrop && it.value() > most) {
            most = it.value();
            flat = it.key();
        }
    }
    Census census;
    census.pixels = qsizetype(image.width()) * image.height();
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.key() != backdrop && it.key() != flat) {
            census.own += it.value();
            ++census.colours;
        }
    }
    if (counts.contains(backdrop) && flat >= 0) {
        // With a backdrop, the view's flat face is its own too.
        census.own += most;
    }
    return census;
}

// Light pixels (text on the dark pages) in a band of the picture, given in
// points.
int inkIn(const QImage& picture, const QRect& points) {
    const QRect band(points.topLeft() * 2, points.size() * 2);
    int ink = 0;
    for (int y = band.top(); y <= band.bottom() && y < picture.height(); ++y) {
        for (int x = band.left(); x <= band.right() && x < picture.width(); ++x) {
            ink += qGray(picture.pixel(x, y)) > 200 ? 1 : 0;
        }
    }
    return ink;
}

}  // namespace

bool drawsItsView(const QImage& picture, const QString& name) {
    const Census census = censusOf(picture);
    if (census.own * 50 < census.pixels) {
        return false;
    }
    if (!name.endsWith(QStringLiteral("-closed")) && census.colours < 12) {
        return false;
    }
    // Where the page's title stands: the setup's under its top margin (the
    // welcome's under the mark, the ready page's lower down), the settings'
    // right of the sidebar.
    if (name == QStringLiteral("setup-0-welcome")) {
        return inkIn(picture, QRect(270, 170, 100, 40)) > 400;
    }
    if (name == QStringLiteral("setup-4-ready")) {
        return inkIn(picture, QRect(44, 148, 140, 28)) > 400;
    }
    if (name.startsWith(QStringLiteral("setup-"))) {
        return inkIn(picture, QRect(44, 48, 200, 28)) > 400;
    }
    if (name.startsWith(QStringLiteral("settings-"))) {
        return inkIn(picture, QRect(218, 28, 80, 30)) > 300;
    }
    return true;
}

QString describe(const QImage& picture) {
    const Census census = censusOf(picture);
    return QStringLiteral("%1 of %2 pixels its own, in %3 colours")
        .arg(census.own)
        .arg(census.pixels)
        .arg(census.colours);
}

}  // namespace screenchecks
