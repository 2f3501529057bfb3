#pragma once

#include "HelvaneKit/contracts/WireValue.h"

#include <QString>
#include <QUrl>

#include <optional>
#include <tuple>

// One picture, video or sound of a media block. The path comes from the AI
// and is kept as written; a reader of the file must first pass it through
// CanvasPaths::confine.
struct CanvasMediaItem {
    std::optional<QString> path;
    std::optional<QString> url;
    std::optional<QString> type;
    std::optional<QString> caption;

    // The declared type when it is image, video or audio; otherwise judged
    // by the extension of the path or url (lower-cased), "image" by default.
    QString kind() const;
    // A file URL for an absolute path, else an https url, else nothing.
    std::optional<QUrl> location() const;

    static std::optional<CanvasMediaItem> decode(const WireValue& value);

    auto fields() const { return std::tie(path, url, type, caption); }
    bool operator==(const CanvasMediaItem& other) const;
};
