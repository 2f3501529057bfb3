/*
 * Decodes one media record strictly, then answers what kind of medium it is and where it can be
 * loaded from. Both answers look at the path before the url but test it differently, so they can
 * rest on different fields of the same item.
 */
#include "HelvaneKit/canvas/CanvasMediaItem.h"

#include "HelvaneKit/canvas/CanvasEquality.h"
#include "HelvaneKit/canvas/CanvasRecordFields.h"

namespace {

// Only the part after the last slash counts, so a dot in a folder name is ignored: "/a.b/clip"
// gives an empty text, "/a/Clip.MP4" gives "mp4".
QString extension(const QString& source) {
    const QString lastComponent = source.section(u'/', -1);
    const qsizetype dot = lastComponent.lastIndexOf(u'.');
    return dot < 0 ? QString() : lastComponent.mid(dot + 1).toLower();
}

}  // namespace

QString CanvasMediaItem::kind() const {
    if (type && (*type == u"image" || *type == u"video" || *type == u"audio")) {
        return *type;
    }
    // A path that is set hides the url here, even when it is relative or has no extension.
    const QString ext = extension(path.value_or(url.value_or(QString())));
    for (QStringView video : {u"mp4", u"mov", u"m4v", u"webm"}) {
        if (ext == video) {
            return QStringLiteral("video");
        }
    }
    for (QStringView audio : {u"mp3", u"m4a", u"wav", u"aac", u"aiff"}) {
        if (ext == audio) {
            return QStringLiteral("audio");
        }
    }
    return QStringLiteral("image");
}

std::optional<QUrl> CanvasMediaItem::location() const {
    if (path && path->startsWith(u'/')) {
        return QUrl::fromLocalFile(*path);
    }
    // Also reached when the path is relative, so such an item can still load from its url. Strict
    // parsing rejects a malformed address instead of repairing it.
    if (url && url->startsWith(QStringLiteral("https://"))) {
        const QUrl address(*url, QUrl::StrictMode);
        if (address.isValid()) {
            return address;
        }
    }
    return std::nullopt;
}

std::optional<CanvasMediaItem> CanvasMediaItem::decode(const WireValue& value) {
    CanvasRecordFields read(value);
    CanvasMediaItem item;
    item.path = read.optionalText(u"path");
    item.url = read.optionalText(u"url");
    item.type = read.optionalText(u"type");
    item.caption = read.optionalText(u"caption");
    if (!read.ok()) {
        return std::nullopt;
    }
    return item;
}

bool CanvasMediaItem::operator==(const CanvasMediaItem& other) const {
    return CanvasEquality::fields(fields(), other.fields());
}
