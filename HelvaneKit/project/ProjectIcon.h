#pragma once

#include "Platform/images/RgbaImage.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QUrl>

#include <optional>

// A local project folder's face: the image files in it that most likely are
// its icon, logo, favicon or avatar, scored by name, folder, size and type
// and ranked, and a monogram for a project without a picture; and the
// square tile of 256 × 256 pixels made from the chosen file, the mark
// centred with a fixed margin on its own background, on transparency or,
// for a photo, as a centred square crop. Nothing is written; candidates and
// load read the file system and block, so call them off the GUI thread.
// Pictures are decoded, drawn and encoded by the installed
// platform::ImageCodec; without one, load, prepare and png give nothing.
class ProjectIcon {
public:
    ProjectIcon() = delete;

    struct Candidate {
        QString path;
        int score = 1;
        // platform::earliestTime() when the file system gives no time.
        QDateTime modified;
        qint64 bytes = 0;
        bool operator==(const Candidate&) const = default;
    };

    // The extensions of files that can be icons, lower case.
    static const QSet<QString>& imageExts();
    // The folder names never entered, lower case.
    static const QSet<QString>& skipDirs();
    // A folder whose lower-cased name ends in one of these is a package (an
    // application, a document or an asset catalogue kept as a folder); the
    // search enters only ".xcassets" and ".appiconset" ones.
    static const QStringList& packageSuffixes();

    // The image files of the project that can be its icon, best first,
    // listing at most maxDepth folder levels (the root is level 1) and
    // examining at most maxEntries entries. Hidden entries are left out and
    // each folder's entries are taken in code-point order of their names.
    static QList<Candidate> candidates(const QUrl& root, const QString& projectName, int maxDepth, int maxEntries);

    // Higher score first, then the later modification, then the larger
    // file; otherwise the order given.
    static QList<Candidate> rank(QList<Candidate> candidates);

    // How likely the file at a path relative to the project's root is its
    // icon; nothing when it cannot be.
    static std::optional<int> score(QStringView relativePath, const QString& projectName, qint64 bytes);

    // The lower-case word tokens of a name: "AppIcon" gives app, icon;
    // "apple-touch-icon" gives apple, touch, icon.
    static QStringList tokens(QStringView name);

    // One or two upper-case initials shown in place of a picture; "·" for
    // a name without a letter or number.
    static QString monogram(QStringView name);

    using Bitmap = platform::RgbaImage;
    // A bitmap read for analysis.
    using Pixels = platform::RgbaImage;

    // The side of a finished tile.
    static constexpr int tileSide = 256;

    struct Prepared {
        Bitmap image;
        // The tile is covered edge to edge: its background colour was
        // filled in, or it is a photo's crop.
        bool fill = false;
        // A mark on transparency whose ink is dark.
        bool darkInk = false;
    };

    // What surrounds the mark.
    struct Background {
        enum class Kind {
            solid,
            transparent,
            mixed
        };
        Kind kind = Kind::mixed;
        // The colour of a solid background.
        platform::RgbColour colour;
        bool operator==(const Background&) const = default;
    };

    // An inclusive rectangle of pixel indices, y from the top.
    struct Box {
        int minX = 0;
        int minY = 0;
        int maxX = 0;
        int maxY = 0;
        int width() const { return maxX - minX + 1; }
        int height() const { return maxY - minY + 1; }
        bool operator==(const Box&) const = default;
    };

    // An inclusive range of line indices.
    struct Range {
        int first = 0;
        int last = 0;
        bool operator==(const Range&) const = default;
    };

    // The picture of an image file with its longer side at most maxSide
    // (an SVG drawing's exactly maxSide); nothing when it cannot be decoded.
    static std::optional<Bitmap> load(const QUrl& file, int maxSide);

    // The tile of a picture; nothing when a solid or transparent
    // background holds no ink or nothing can be drawn.
    static std::optional<Prepared> prepare(const Bitmap& picture);

    // The picture as PNG bytes.
    static std::optional<QByteArray> png(const Bitmap& picture);

    // The steps of prepare.
    // A copy of the picture at most maxSide on its longer side, never
    // enlarged.
    static std::optional<Pixels> pixels(const Bitmap& picture, int maxSide);
    // Solid, transparent or mixed, from eight samples of the edges.
    static Background background(const Pixels& pixels);
    // Whether one pixel is ink against the background.
    static bool isInk(const Pixels& pixels, const Background& background, int x, int y);
    // The smallest box holding every ink pixel of the area (the whole
    // bitmap without one); nothing when there is no ink.
    static std::optional<Box> inkBox(const Pixels& pixels, const Background& background,
                                     const std::optional<Box>& area = std::nullopt);
    // The runs of columns (horizontal) or rows holding ink within the box,
    // stretches shorter than gap bridged.
    static QList<Range> segments(const Pixels& pixels, const Background& background, const Box& box, bool horizontal,
                                 int gap);
    // The mark alone of a wide or tall lockup, else the ink box itself.
    static Box markBox(const Pixels& pixels, const Background& background, const Box& inkBox);
    // The mean luminance of the box's ink, premultiplication undone; 1 for
    // no ink.
    static double inkLuminance(const Pixels& pixels, const Background& background, const Box& box);
};
