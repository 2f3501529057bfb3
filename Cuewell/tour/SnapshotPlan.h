#pragma once

#include "Cuewell/onboarding/NarrationPart.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// What the two picture modes draw, fixed ahead of any drawing: the icon
// set's sizes and file names, the moments at which the tour is pictured and
// the names of the screen pictures in the order they are written.
namespace Snapshots {

// One file of the icon set: a base size in points drawn at a scale.
struct IconPicture {
    int base = 0;
    int scale = 1;

    // The picture's width and height in pixels.
    int pixels() const { return base * scale; }
    // "icon_<base>x<base>.png", with "@2x" before the ending at scale 2.
    QString fileName() const;
    bool operator==(const IconPicture&) const = default;
};

// The ten pictures of the icon set: the base sizes 16, 32, 128, 256 and
// 512, each at scale 1 and then 2.
const QList<IconPicture>& iconTable();

// The mark's share of an icon's side; the rest is a transparent margin.
inline constexpr double markShare = 0.8;

// When a line of the narration is pictured, in seconds from the clip's
// start: once 80 % of the span from its first word's start to its last
// word's end is spoken; 0 for a line without words.
double stillTime(const NarrationPiece& piece);
// One moment per line of the part that has a speaker; none for a missing
// part or a part without a speaker list.
QList<double> stillTimes(const NarrationPart* part);
// The moments of each tour scene in the tour's order, from the narration
// index, where a scene's part carries its raw value as name.
QList<QList<double>> tourStills(const QMap<QString, NarrationPart>& parts);

// The names (without ".png") of every screen picture in the order they are
// written, for tour scenes with these moments; without a main screen the
// speaking-style notch pictures are left out.
QStringList pictureNames(const QList<QList<double>>& tourStills, bool mainScreen);

}  // namespace Snapshots
