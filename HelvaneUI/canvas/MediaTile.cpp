/*
 * Decides for one media item what its tile draws, which texts it carries and what a click does.
 * of() first resolves the path through the context and the url through the https test, then
 * chooses the visual and, separately, the click. record() flattens the tile for QML, and perform()
 * later carries out the click.
 */
#include "HelvaneUI/canvas/MediaTile.h"

#include "HelvaneUI/canvas/CanvasContext.h"
#include "Platform/workspace/Workspace.h"

namespace {

// An https address the item's url text parses to.
std::optional<QUrl> webAddress(const std::optional<QString>& url) {
    // The prefix is matched by exact case. Strict parsing then makes a malformed address invalid
    // where the tolerant mode would try to repair it.
    if (!url || !url->startsWith(QStringLiteral("https://"))) {
        return std::nullopt;
    }
    const QUrl address(*url, QUrl::StrictMode);
    return address.isValid() ? std::optional<QUrl>(address) : std::nullopt;
}

// The real path of the item's path when it lies inside the allowed roots.
std::optional<QString> confinedPath(const CanvasMediaItem& item, const CanvasContext& context) {
    // An item without a path and one whose path is refused both end as no value; of() tells them
    // apart by looking at item.path again.
    if (!item.path) {
        return std::nullopt;
    }
    auto real = context.confine(*item.path);
    return real.ok() ? std::optional<QString>(real.value()) : std::nullopt;
}

// What a video or a sound plays: the item's location, a local file only
// once it is confined.
std::optional<QUrl> playableOf(const CanvasMediaItem& item, const std::optional<QString>& path) {
    const std::optional<QUrl> location = item.location();
    if (!location) {
        return std::nullopt;
    }
    if (location->isLocalFile()) {
        // The url is rebuilt from the confined path, so a local file plays from the resolved place
        // and not from the location as written.
        return path ? std::optional<QUrl>(QUrl::fromLocalFile(*path)) : std::nullopt;
    }
    return location;
}

// "clips/intro.mp4" gives "intro.mp4"; a text without a slash comes back whole, and one ending in
// a slash gives an empty name.
QString lastComponent(const QString& text) {
    return text.section(u'/', -1);
}

QString visualName(MediaTile::Visual visual) {
    switch (visual) {
    case MediaTile::Visual::picture:
        return QStringLiteral("picture");
    case MediaTile::Visual::remote:
        return QStringLiteral("remote");
    case MediaTile::Visual::video:
        return QStringLiteral("video");
    case MediaTile::Visual::poster:
        return QStringLiteral("poster");
    case MediaTile::Visual::audio:
        return QStringLiteral("audio");
    // The placeholder leaves the switch for the shared return. With no default case, compilers can
    // warn when a new visual lacks a name.
    case MediaTile::Visual::placeholder:
        break;
    }
    return QStringLiteral("placeholder");
}

}  // namespace

QString MediaTile::notFoundLabel() {
    return QStringLiteral("Image not found on this computer");
}

QString MediaTile::failedLabel() {
    return QStringLiteral("Couldn't load the image");
}

MediaTile MediaTile::of(const CanvasMediaItem& item, const CanvasContext& context, bool isStatic) {
    MediaTile tile;
    tile.caption = item.caption.value_or(QString());
    // The path as written, even if it was refused, so the help can still tell which file was
    // meant.
    tile.help = item.path.value_or(item.url.value_or(QString()));
    const std::optional<QString> path = confinedPath(item, context);
    const std::optional<QUrl> address = webAddress(item.url);
    const QString kind = item.kind();
    if (kind == u"video" || kind == u"audio") {
        tile.playable = playableOf(item, path);
        tile.path = path.value_or(QString());
        if (kind == u"audio") {
            tile.visual = Visual::audio;
            tile.name = lastComponent(item.path.value_or(item.url.value_or(QString())));
        } else {
            // A video without anything to play, or in a still picture, shows as a poster; playable
            // itself stays set in a still picture.
            tile.visual = tile.playable && !isStatic ? Visual::video : Visual::poster;
        }
    } else if (item.path) {
        // A refused path ends here as a placeholder, even if the item also has a url.
        tile.visual = path ? Visual::picture : Visual::placeholder;
        tile.path = path.value_or(QString());
        tile.label = notFoundLabel();
    } else if (address && !isStatic) {
        tile.visual = Visual::remote;
        tile.remote = *address;
    } else {
        // Also reached by an https picture in a still rendering, which then shows its address as
        // text instead of being fetched.
        tile.label = item.url.value_or(QString());
    }
    // The path takes precedence for clicks too: if it was refused, the tile has no click and does
    // not fall back to the url. The static flag plays no part here.
    if (item.path) {
        if (path) {
            tile.click = {Click::Kind::openFile, *path, {}};
        }
    } else if (address) {
        tile.click = {Click::Kind::openAddress, {}, *address};
    }
    return tile;
}

// The click is left out; it stays on the C++ side and is found again by the tile's index. Without
// a playable source an empty QUrl stands in, so the field keeps its type.
QVariantMap MediaTile::record() const {
    return {{QStringLiteral("visual"), visualName(visual)},
            {QStringLiteral("path"), path},
            {QStringLiteral("playable"), playable ? QVariant(*playable) : QVariant(QUrl())},
            {QStringLiteral("remote"), remote},
            {QStringLiteral("label"), label},
            {QStringLiteral("name"), name},
            {QStringLiteral("caption"), caption},
            {QStringLiteral("showsCaption"), !caption.isEmpty()},
            {QStringLiteral("help"), help}};
}

void MediaTile::perform(const Click& click, const CanvasContext& context) {
    switch (click.kind) {
    case Click::Kind::openFile:
        // The host may leave this callback unset, and calling an empty std::function would throw;
        // the click then does nothing.
        if (context.provider().openFile) {
            context.provider().openFile(click.path);
        }
        break;
    case Click::Kind::openAddress:
        platform::Workspace::open(click.address);
        break;
    case Click::Kind::nothing:
        break;
    }
}
