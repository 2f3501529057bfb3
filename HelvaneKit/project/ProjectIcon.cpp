/*
 * Finds image files in a project folder that could be its icon, and turns a picture into a square
 * tile. candidates walks the tree level by level, passes each file's relative path and size to
 * score, and orders the survivors with rank; score works on the words that tokens cuts out of
 * names. For a decoded picture, prepare analyses a reduced copy: pixels shrinks it, background
 * classifies its border, and inkBox and markBox narrow it to the mark. The background must be
 * known first, because isInk judges each pixel against it. The resulting box is scaled back up, so
 * the tile is drawn from the full picture. monogram works from the name alone.
 */
#include "HelvaneKit/project/ProjectIcon.h"

#include "HelvaneKit/text/Folding.h"
#include "HelvaneKit/text/Graphemes.h"
#include "Platform/files/CanonicalPath.h"
#include "Platform/files/DirectoryHandle.h"
#include "Platform/files/FolderEntries.h"
#include "Platform/images/ImageCodec.h"

#include <QDir>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Compares whole tokens, so "iconic" does not count as "icon". The tokens must already be lower
// case, as tokens() returns them.
bool hasAnyToken(const QStringList& tokens, std::initializer_list<QStringView> words) {
    return std::any_of(tokens.begin(), tokens.end(), [&](const QString& token) {
        return std::any_of(words.begin(), words.end(), [&](QStringView word) { return token == word; });
    });
}

// A scalar above U+FFFF becomes a surrogate pair, so appending the result never splits a
// character.
QString scalarText(uint scalar) {
    const char32_t unit = scalar;
    return QString::fromUcs4(&unit, 1);
}

// The pieces of a text between characters that are neither letters nor
// numbers, empty pieces dropped.
QStringList wordsOf(QStringView text) {
    QStringList words;
    QString word;
    // Works on whole scalars rather than UTF-16 units, so a letter outside the basic plane is
    // classified as a letter and not as two surrogates.
    const QList<uint> scalars = text.toUcs4();
    for (const uint scalar : scalars) {
        if (QChar::isLetterOrNumber(scalar)) {
            word += scalarText(scalar);
        } else if (!word.isEmpty()) {
            // Takes the finished word and leaves an empty one behind, which is why a run of
            // several separators adds no empty pieces.
            words.append(std::exchange(word, QString()));
        }
    }
    // The last word has no separator after it and must be added here.
    if (!word.isEmpty()) {
        words.append(word);
    }
    return words;
}

// A folder waiting to be walked: path is used to open it, relative is its place below the root and
// stays empty for the root itself.
struct IconFolder {
    QString path;
    QString relative;
};

// The key holds the name as code points, converted once per entry instead of at each comparison
// while sorting.
struct ListedEntry {
    platform::FolderEntry entry;
    QList<uint> key;
};

// Expects a name that is already lower case, since the suffixes are.
bool isIconPackage(const QString& lowerName) {
    const QStringList& suffixes = ProjectIcon::packageSuffixes();
    return std::any_of(suffixes.begin(), suffixes.end(),
                       [&](const QString& suffix) { return lowerName.endsWith(suffix); });
}

// The folder's entries that are not hidden, in code-point order of their
// names; nothing when it cannot be listed.
std::optional<std::vector<ListedEntry>> sortedEntries(const QString& folder) {
    auto handle = platform::DirectoryHandle::open(folder);
    if (!handle) {
        return std::nullopt;
    }
    std::vector<ListedEntry> entries;
    const bool listed = platform::visitFolderEntries(*handle, [&](const platform::FolderEntry& entry) {
        if (!entry.name.startsWith(u'.')) {
            entries.push_back({entry, entry.name.toUcs4()});
        }
        return true;
    });
    if (!listed) {
        return std::nullopt;
    }
    // The order matters beyond neatness: candidates stops at an entry limit, so a fixed order
    // makes the same entries count on each run, whatever order the file system lists them in.
    std::sort(entries.begin(), entries.end(), [](const ListedEntry& a, const ListedEntry& b) { return a.key < b.key; });
    return entries;
}

}  // namespace

// Lower case and without the dot; score folds the extension before looking it up.
const QSet<QString>& ProjectIcon::imageExts() {
    static const QSet<QString> extensions{u"svg"_s, u"png"_s,  u"jpg"_s,  u"jpeg"_s, u"webp"_s,
                                          u"ico"_s, u"icns"_s, u"heic"_s, u"gif"_s};
    return extensions;
}

// Folder names that candidates does not enter, compared in lower case with the whole name, so
// "Build" is skipped and "build-assets" is not.
const QSet<QString>& ProjectIcon::skipDirs() {
    static const QSet<QString> names{
        u"node_modules"_s, u"build"_s,         u"dist"_s,      u"out"_s,         u"target"_s,           u"pods"_s,
        u"deriveddata"_s,  u"vendor"_s,        u"venv"_s,      u"__pycache__"_s, u"coverage"_s,         u"tmp"_s,
        u"temp"_s,         u"cache"_s,         u"worktrees"_s, u"carthage"_s,    u"bower_components"_s, u"secrets"_s,
        u"secret"_s,       u"site-packages"_s, u"logs"_s,
    };
    return names;
}

// Folders with these endings are not entered by candidates, except .xcassets and .appiconset,
// which it lets through because they hold icon images.
const QStringList& ProjectIcon::packageSuffixes() {
    static const QStringList suffixes{
        u".app"_s,  u".bundle"_s, u".framework"_s, u".plugin"_s,  u".xcodeproj"_s, u".xcworkspace"_s, u".playground"_s,
        u".rtfd"_s, u".pages"_s,  u".key"_s,       u".numbers"_s, u".xcassets"_s,  u".appiconset"_s};
    return suffixes;
}

// Cuts before a capital that follows a lower-case letter, then at characters that are neither
// letters nor numbers. "AppIcon-dark" becomes app, icon, dark, while "HTTPServer" stays one token
// because no lower-case letter precedes its S. The cut has to come before folding, which removes
// the capitals it depends on.
QStringList ProjectIcon::tokens(QStringView name) {
    QString spaced;
    spaced.reserve(name.size() + 4);
    const QList<uint> scalars = name.toUcs4();
    bool afterLower = false;
    for (const uint scalar : scalars) {
        if (afterLower && QChar::isUpper(scalar)) {
            spaced += u' ';
        }
        spaced += scalarText(scalar);
        afterLower = QChar::isLower(scalar);
    }
    return wordsOf(Folding::lower(spaced));
}

// Adds points for telling words in the file name, takes points off for words that suggest another
// use, and adjusts for folders, format and depth. "assets/logo.svg" in a project named Acme gets
// 25 for logo, 4 for assets and 8 for svg, less 3 for one folder: 34. Nothing is returned for a
// file that is no candidate, so a returned score is at least 1.
std::optional<int> ProjectIcon::score(QStringView relativePath, const QString& projectName, qint64 bytes) {
    constexpr qint64 smallestIcon = 200;
    constexpr qint64 largestIcon = 12'000'000;
    const QStringList components = relativePath.toString().split(u'/', Qt::SkipEmptyParts);
    // Both limits are inclusive. A size reported as 0 falls below the lower one, which also drops
    // files whose size candidates could not learn.
    if (components.isEmpty() || bytes < smallestIcon || bytes > largestIcon) {
        return std::nullopt;
    }
    const QString& last = components.last();
    const qsizetype dot = last.lastIndexOf(u'.');
    const QString extension = dot < 0 ? QString() : Folding::lower(QStringView(last).sliced(dot + 1));
    if (!imageExts().contains(extension)) {
        return std::nullopt;
    }
    const QStringList file = tokens(dot < 0 ? QStringView(last) : QStringView(last).first(dot));
    QStringList folders;
    for (qsizetype i = 0; i + 1 < components.size(); ++i) {
        folders += tokens(components[i]);
    }
    const qsizetype depth = components.size() - 1;

    int total = 0;
    bool named = false;
    // Each matching group adds its points once, however many of its words occur, and different
    // groups add up: "apple-touch-icon" earns 32 and 18. Any hit also marks the file as named,
    // which it needs if the project name does not match.
    const auto award = [&](bool hit, int points) {
        if (hit) {
            total += points;
            named = true;
        }
    };
    award(hasAnyToken(file, {u"icon", u"appicon", u"symbol", u"glyph"}), 32);
    award(hasAnyToken(file, {u"mark", u"logomark", u"monogram", u"emblem"}), 30);
    award(hasAnyToken(file, {u"logo", u"brand", u"brandmark"}), 25);
    award(file.contains(u"favicon"_s) || (file.size() >= 2 && file[0] == u"apple" && file[1] == u"touch"), 18);
    award(hasAnyToken(file, {u"avatar", u"profile", u"pfp", u"pp"}), 28);
    // Tests the path rather than the file name, so an image called "1024.png" inside an
    // .appiconset folder counts as named.
    award(Folding::lower(relativePath).contains(u".appiconset/"), 40);

    // Both names are joined without separators, so "my-app" and "MyApp" compare equal.
    const QString project = tokens(projectName).join(QString());
    const QString joined = file.join(QString());
    // The match works both ways: "acme-logo" contains Acme, and "acme" lies within AcmeStudio. The
    // second way needs at least four characters, or "app" would match many projects; the length
    // also rules out a file name without tokens, since an empty text is contained in every text.
    // An empty project name is excluded from the first way for the same reason.
    if ((!project.isEmpty() && joined.contains(project)) || (project.contains(joined) && joined.size() >= 4)) {
        total += 12;
    } else if (!named) {
        return std::nullopt;
    }

    // Deductions leave named alone, so they can lower a file's score but not make it a candidate.
    const auto deduct = [&](bool hit, int points) { total -= hit ? points : 0; };
    deduct(hasAnyToken(file, {u"wordmark", u"text", u"type", u"typography", u"lettering"}), 40);
    deduct(hasAnyToken(file, {u"lockup", u"full", u"horizontal", u"vertical", u"stacked", u"combo"}), 10);
    deduct(hasAnyToken(file, {u"email",     u"bimi",        u"banner",  u"watermark", u"og",    u"social", u"preview",
                              u"check",     u"screenshot",  u"mock",    u"mockup",    u"cover", u"header", u"thumb",
                              u"thumbnail", u"placeholder", u"example", u"sample",    u"test",  u"old",    u"backup"}),
           30);
    deduct(hasAnyToken(file, {u"black", u"dark", u"mono"}), 4);
    if (hasAnyToken(folders, {u"brand", u"branding", u"logo", u"logos", u"icons", u"assets", u"public", u"static",
                              u"images", u"img"})) {
        total += 4;
    }
    deduct(hasAnyToken(folders, {u"test", u"tests", u"fixtures", u"examples", u"docs", u"node", u"third", u"party",
                                 u"archive", u"old", u"backup", u"review"}),
           20);
    if (extension == u"svg") {
        total += 8;
    } else if (extension == u"ico") {
        total -= 6;
    }
    // Three points per folder favour files near the root among otherwise equal names.
    total -= 3 * static_cast<int>(depth);
    // "old/logo.png" ends at 25 - 20 - 3 = 2 and stays, while "old/logo.ico" loses another 6 and
    // is dropped.
    if (total < 1) {
        return std::nullopt;
    }
    return total;
}

// Higher score first, then the later modification time, then the larger file. The sort is stable,
// so full ties keep the order they came in, which for candidates is the order of the walk.
QList<ProjectIcon::Candidate> ProjectIcon::rank(QList<Candidate> candidates) {
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.score != b.score) {
            return a.score > b.score;
        }
        if (a.modified != b.modified) {
            return a.modified > b.modified;
        }
        return a.bytes > b.bytes;
    });
    return candidates;
}

// Walks breadth first, so when the entry limit is reached the shallow folders have been seen
// before the deep ones. Depth 1 is the root's own files; with maxDepth 2 its direct subfolders are
// read too. Hidden entries do not count towards maxEntries, but links, skipped folders and files
// that are no images do.
QList<ProjectIcon::Candidate> ProjectIcon::candidates(const QUrl& root, const QString& projectName, int maxDepth,
                                                      int maxEntries) {
    QList<Candidate> found;
    if (maxDepth <= 0) {
        return found;
    }
    const QString rootPath = QDir::cleanPath(root.toLocalFile());
    // The walk opens folders through the canonical path, falling back to the given one, while
    // results are built on rootPath and so keep the caller's spelling of the root.
    QList<IconFolder> level{{platform::canonicalPath(rootPath).value_or(rootPath), QString()}};
    qint64 examined = 0;
    bool spent = false;
    for (int depth = 1; !level.isEmpty() && !spent; ++depth) {
        QList<IconFolder> next;
        for (const IconFolder& folder : level) {
            // Avoids listing another folder once the limit is used up.
            if (examined >= maxEntries) {
                spent = true;
                break;
            }
            const std::optional<std::vector<ListedEntry>> entries = sortedEntries(folder.path);
            // A folder that cannot be listed is passed over and the walk goes on with its
            // neighbours.
            if (!entries) {
                continue;
            }
            for (const ListedEntry& listed : *entries) {
                // Counts before looking, so with a limit of 3 the third entry is still scored and
                // the fourth ends the walk.
                if (++examined > maxEntries) {
                    spent = true;
                    break;
                }
                const platform::FolderEntry& entry = listed.entry;
                // Links are not followed, so a link to a parent folder cannot make the walk loop.
                if (entry.type == platform::FolderEntry::Type::symbolicLink) {
                    continue;
                }
                const QString relative = folder.relative.isEmpty() ? entry.name : folder.relative + u'/' + entry.name;
                const QString lowerName = Folding::lower(entry.name);
                if (entry.type == platform::FolderEntry::Type::directory) {
                    const bool package = isIconPackage(lowerName);
                    const bool iconPackage = lowerName.endsWith(u".xcassets") || lowerName.endsWith(u".appiconset");
                    // The depth test keeps folders that would lie below the last level out of the
                    // queue.
                    if (!skipDirs().contains(lowerName) && (!package || iconPackage) && depth + 1 <= maxDepth) {
                        next.append({folder.path + u'/' + entry.name, relative});
                    }
                    continue;
                }
                // An unknown size becomes 0, which score rejects.
                const qint64 bytes = entry.size.value_or(0);
                if (const std::optional<int> points = score(relative, projectName, bytes)) {
                    found.append({rootPath + u'/' + relative, *points,
                                  entry.modified.value_or(platform::earliestTime()), bytes});
                }
            }
            if (spent) {
                break;
            }
        }
        if (examined >= maxEntries || depth >= maxDepth) {
            break;
        }
        level = std::move(next);
    }
    return rank(std::move(found));
}

// Two initials are used when either of the first two words begins with a capital: "Acme Studio"
// gives AS and "my App" gives MA, but "my app" gives M. Words are cut only at separators, unlike
// in tokens, so "AcmeStudio" gives A.
QString ProjectIcon::monogram(QStringView name) {
    const QStringList words = wordsOf(name);
    if (words.isEmpty()) {
        return u"·"_s;
    }
    // Takes a whole grapheme, so a letter with combining accents keeps them.
    const auto initial = [](const QString& word) { return Folding::upper(Graphemes::first(word)); };
    const auto beginsUpper = [](const QString& word) { return QChar::isUpper(Graphemes::firstScalar(word)); };
    if (words.size() >= 2 && (beginsUpper(words[0]) || beginsUpper(words[1]))) {
        return initial(words[0]) + initial(words[1]);
    }
    return initial(words[0]);
}

namespace {

// Does no bounds check; x and y must lie inside the picture. Pixels are four bytes each, rows
// follow one another without padding, and the index is widened before multiplying so that large
// pictures do not overflow int.
const uchar* iconPixel(const ProjectIcon::Pixels& pixels, int x, int y) {
    return reinterpret_cast<const uchar*>(pixels.rgba.constData()) + 4 * (static_cast<qsizetype>(y) * pixels.width + x);
}

// The sum of the three channel differences, from 0 to 765; alpha is left out, so callers test it
// separately.
int colourDistance(const uchar* pixel, const platform::RgbColour& colour) {
    return std::abs(pixel[0] - colour.red) + std::abs(pixel[1] - colour.green) + std::abs(pixel[2] - colour.blue);
}

// Checks that the buffer has exactly the size its dimensions promise, which iconPixel relies on.
bool isWholeBitmap(const ProjectIcon::Bitmap& picture) {
    return picture.width >= 1 && picture.height >= 1 &&
           picture.rgba.size() == 4 * static_cast<qsizetype>(picture.width) * picture.height;
}

}  // namespace

std::optional<ProjectIcon::Bitmap> ProjectIcon::load(const QUrl& file, int maxSide) {
    const auto codec = platform::imageCodec();
    if (!codec || !file.isLocalFile()) {
        return std::nullopt;
    }
    return codec->load(file.toLocalFile(), maxSide);
}

std::optional<QByteArray> ProjectIcon::png(const Bitmap& picture) {
    const auto codec = platform::imageCodec();
    if (!codec || !isWholeBitmap(picture)) {
        return std::nullopt;
    }
    return codec->png(picture);
}

// Reduces a picture so that its longer side fits maxSide, and never enlarges: 1024 by 512 with a
// limit of 512 has a factor of 0.5 and becomes 512 by 256. A picture that already fits is returned
// as it is, even when there is no codec.
std::optional<ProjectIcon::Pixels> ProjectIcon::pixels(const Bitmap& picture, int maxSide) {
    if (!isWholeBitmap(picture) || maxSide < 1) {
        return std::nullopt;
    }
    const double factor = std::min(static_cast<double>(maxSide) / std::max(picture.width, picture.height), 1.0);
    if (factor >= 1.0) {
        return picture;
    }
    const auto codec = platform::imageCodec();
    if (!codec) {
        return std::nullopt;
    }
    // A very flat picture would lose a side to truncation: 4000 by 3 at a limit of 512 gives a
    // height of 0.384, which is held at 1.
    const QSize size(std::max(1, static_cast<int>(picture.width * factor)),
                     std::max(1, static_cast<int>(picture.height * factor)));
    return codec->scaled(picture, size);
}

// Judges the border by eight points, the corners and the middles of the edges. A tile with
// rounded, clear corners and opaque edges is neither wholly clear nor wholly opaque there, so it
// counts as mixed. The picture must have at least one pixel, or the points fall outside it.
ProjectIcon::Background ProjectIcon::background(const Pixels& pixels) {
    const int w = pixels.width;
    const int h = pixels.height;
    const std::array<std::pair<int, int>, 8> at{{
        {0, 0},
        {w - 1, 0},
        {0, h - 1},
        {w - 1, h - 1},
        {w / 2, 0},
        {w / 2, h - 1},
        {0, h / 2},
        {w - 1, h / 2},
    }};
    constexpr int clearAlpha = 15;
    constexpr int opaqueAlpha = 241;
    constexpr int sameColour = 36;
    const bool clear = std::all_of(
        at.begin(), at.end(), [&](const auto& p) { return iconPixel(pixels, p.first, p.second)[3] <= clearAlpha; });
    if (clear) {
        return {Background::Kind::transparent, {}};
    }
    // The top left corner sets the colour the other points are measured against.
    const uchar* first = iconPixel(pixels, 0, 0);
    const platform::RgbColour colour{first[0], first[1], first[2]};
    const bool solid = std::all_of(at.begin(), at.end(), [&](const auto& p) {
        const uchar* sample = iconPixel(pixels, p.first, p.second);
        return sample[3] >= opaqueAlpha && colourDistance(sample, colour) < sameColour;
    });
    return solid ? Background{Background::Kind::solid, colour} : Background{Background::Kind::mixed, {}};
}

// Both tolerances are wider than those in background, so none of the eight sampled points of a
// solid or transparent border counts as ink. On a solid background a pixel is ink when its colour
// is far off or when its alpha is below 200, so a hole in the picture is ink too. With a mixed
// border no pixel can be told from the background, and all count.
bool ProjectIcon::isInk(const Pixels& pixels, const Background& background, int x, int y) {
    const uchar* pixel = iconPixel(pixels, x, y);
    switch (background.kind) {
    case Background::Kind::solid:
        return !(colourDistance(pixel, background.colour) <= 60 && pixel[3] >= 200);
    case Background::Kind::transparent:
        return pixel[3] > 28;
    case Background::Kind::mixed:
        return true;
    }
    return true;
}

// The smallest box around the ink inside area, or inside the whole picture without one. Its bounds
// are inclusive, so one ink pixel gives equal minimum and maximum. Nothing is returned when there
// is no ink; area must lie within the picture.
std::optional<ProjectIcon::Box> ProjectIcon::inkBox(const Pixels& pixels, const Background& background,
                                                    const std::optional<Box>& area) {
    const Box within = area.value_or(Box{0, 0, pixels.width - 1, pixels.height - 1});
    std::optional<Box> found;
    for (int y = within.minY; y <= within.maxY; ++y) {
        for (int x = within.minX; x <= within.maxX; ++x) {
            if (!isInk(pixels, background, x, y)) {
                continue;
            }
            if (!found) {
                found = Box{x, y, x, y};
            } else {
                found->minX = std::min(found->minX, x);
                found->maxX = std::max(found->maxX, x);
                found->minY = std::min(found->minY, y);
                found->maxY = std::max(found->maxY, y);
            }
        }
    }
    return found;
}

// Splits the box into inked stretches along one axis: columns when horizontal, rows otherwise.
// Blank stretches shorter than gap are bridged. With ink in columns 0 to 9 and 12 to 20, a gap of
// 2 gives two ranges and a gap of 4 gives one from 0 to 20. Ranges begin and end on inked lines.
QList<ProjectIcon::Range> ProjectIcon::segments(const Pixels& pixels, const Background& background, const Box& box,
                                                bool horizontal, int gap) {
    const int firstLine = horizontal ? box.minX : box.minY;
    const int lastLine = horizontal ? box.maxX : box.maxY;
    const int length = horizontal ? box.height() : box.width();
    // Longer lines need more ink to count, so a stray pixel does not close a gap: one pixel is
    // enough up to a length of 399, and two are needed from 400.
    const int needed = std::max(1, length / 200);
    QList<Range> runs;
    std::optional<Range> open;
    int blank = 0;
    for (int line = firstLine; line <= lastLine; ++line) {
        int ink = 0;
        // Stops as soon as the line has enough ink, since only reaching the threshold matters.
        for (int along = 0; along < length && ink < needed; ++along) {
            const int x = horizontal ? line : box.minX + along;
            const int y = horizontal ? box.minY + along : line;
            ink += isInk(pixels, background, x, y) ? 1 : 0;
        }
        if (ink < needed) {
            ++blank;
            continue;
        }
        // The gap is judged when ink returns, so blank lines at the end of the box never open or
        // split a range.
        if (open && blank >= gap) {
            runs.append(*open);
            open.reset();
        }
        if (open) {
            open->last = line;
        } else {
            open = Range{line, line};
        }
        blank = 0;
    }
    if (open) {
        runs.append(*open);
    }
    return runs;
}

ProjectIcon::Box ProjectIcon::markBox(const Pixels& pixels, const Background& background, const Box& inkBox) {
    constexpr double lockupRatio = 1.45;
    const double ratio = static_cast<double>(inkBox.width()) / inkBox.height();
    const bool horizontal = ratio >= lockupRatio;
    if (!horizontal && ratio > 1 / lockupRatio) {
        return inkBox;
    }
    const int cross = horizontal ? inkBox.height() : inkBox.width();
    // The wide gap is tried first so that a mark made of several parts stays together. For a box
    // 400 wide and 100 high the gaps are 12 and then 3; the narrow one is used only if the wide
    // one gives no acceptable piece.
    for (const double factor : {0.12, 0.035}) {
        const int gap = std::max(2, static_cast<int>(factor * cross));
        const QList<Range> runs = segments(pixels, background, inkBox, horizontal, gap);
        if (runs.size() < 2) {
            continue;
        }
        Box narrowed = inkBox;
        if (horizontal) {
            narrowed.minX = runs[0].first;
            narrowed.maxX = runs[0].last;
        } else {
            narrowed.minY = runs[0].first;
            narrowed.maxY = runs[0].last;
        }
        // The piece still has the full height or width of the ink box and is tightened here. The
        // parameter inkBox hides the function of that name, so the call has to be qualified.
        const std::optional<Box> mark = ProjectIcon::inkBox(pixels, background, narrowed);
        if (!mark) {
            continue;
        }
        const double shape = static_cast<double>(mark->width()) / mark->height();
        const int across = horizontal ? mark->height() : mark->width();
        // The piece must be roughly compact and span at least 45 percent of the box's shorter
        // side, which turns away a thin stroke or a small dot.
        if (shape >= 0.4 && shape <= 2.4 && across >= 0.45 * cross) {
            return *mark;
        }
    }
    return inkBox;
}

// The mean brightness of the ink, each pixel weighing the same. Without any ink the result is 1.0,
// so prepare does not take an empty box for a dark one.
double ProjectIcon::inkLuminance(const Pixels& pixels, const Background& background, const Box& box) {
    double sum = 0;
    qint64 counted = 0;
    for (int y = box.minY; y <= box.maxY; ++y) {
        for (int x = box.minX; x <= box.maxX; ++x) {
            const uchar* pixel = iconPixel(pixels, x, y);
            // The alpha test guards the division below; on a solid background a fully clear pixel
            // counts as ink and would otherwise reach it.
            if (pixel[3] == 0 || !isInk(pixels, background, x, y)) {
                continue;
            }
            const double luminance = (0.2126 * pixel[0] + 0.7152 * pixel[1] + 0.0722 * pixel[2]) / 255.0;
            // Dividing by alpha undoes premultiplied colour: white at half opacity, stored as 128
            // in all four bytes, counts as 1.0 rather than 0.5.
            sum += luminance / (pixel[3] / 255.0);
            ++counted;
        }
    }
    return counted == 0 ? 1.0 : sum / static_cast<double>(counted);
}

std::optional<ProjectIcon::Prepared> ProjectIcon::prepare(const Bitmap& picture) {
    constexpr int analysisSide = 512;
    constexpr double margin = 1.28;
    constexpr double clipGrowth = 3;
    constexpr double darkLuminance = 0.32;
    const auto codec = platform::imageCodec();
    const std::optional<Pixels> scaled = pixels(picture, analysisSide);
    // The codec is checked on its own because pixels can succeed without one when the picture is
    // already small.
    if (!codec || !scaled) {
        return std::nullopt;
    }
    const double pictureWidth = picture.width;
    const double pictureHeight = picture.height;
    const QSize canvas(tileSide, tileSide);
    const Background around = background(*scaled);
    // No mark can be told from a mixed border, so the largest centred square fills the tile: a 300
    // by 200 picture is cut to 200 by 200 starting at x 50.
    if (around.kind == Background::Kind::mixed) {
        const int side = std::min(picture.width, picture.height);
        const QRectF square((picture.width - side) / 2, (picture.height - side) / 2, side, side);
        const auto tile = codec->draw(picture, {canvas, std::nullopt, square, QRectF(0, 0, tileSide, tileSide), {}});
        if (!tile) {
            return std::nullopt;
        }
        return Prepared{*tile, true, false};
    }
    const std::optional<Box> ink = inkBox(*scaled, around);
    if (!ink) {
        return std::nullopt;
    }
    const Box mark = markBox(*scaled, around, *ink);
    // The box is in pixels of the reduced copy and is brought back to the full picture. Each axis
    // has its own factor because the reduced sides were truncated separately.
    const double sx = pictureWidth / scaled->width;
    const double sy = pictureHeight / scaled->height;
    const QRectF markRect(sx * mark.minX, sy * mark.minY, sx * mark.width(), sy * mark.height());
    // The margin leaves the mark's longer side at 1 / 1.28, about 78 percent, of the tile.
    const double side = margin * std::max(markRect.width(), markRect.height());
    // The crop may begin outside the picture: a mark of 100 by 100 at the origin gives a side of
    // 128 and a crop starting at -14, -14.
    const QPointF crop = markRect.center() - QPointF(side / 2, side / 2);
    const double k = tileSide / side;
    // The whole picture is placed so that the crop square lands exactly on the tile; the rest
    // falls outside the canvas.
    const QRectF target(-crop.x() * k, -crop.y() * k, pictureWidth * k, pictureHeight * k);
    // Limits drawing to the mark, grown by three tile pixels so its soft edges survive. Without
    // it, lettering that markBox cut away could show in the margin.
    const QRectF clip = QRectF((markRect.x() - crop.x()) * k, (markRect.y() - crop.y()) * k, markRect.width() * k,
                               markRect.height() * k)
                            .adjusted(-clipGrowth, -clipGrowth, clipGrowth, clipGrowth);
    const bool solid = around.kind == Background::Kind::solid;
    // A solid background colour fills the canvas, so the area outside the clip continues it; a
    // transparent one gets no fill.
    const auto tile = codec->draw(picture, {canvas, solid ? std::optional(around.colour) : std::nullopt,
                                            QRectF(0, 0, pictureWidth, pictureHeight), target, clip});
    if (!tile) {
        return std::nullopt;
    }
    // Only a mark on a transparent background can be reported as dark, since a solid one brings
    // its own colour along.
    const bool dark = !solid && inkLuminance(*scaled, around, mark) < darkLuminance;
    return Prepared{*tile, solid, dark};
}
