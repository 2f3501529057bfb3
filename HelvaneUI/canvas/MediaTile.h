#pragma once

#include "HelvaneKit/canvas/CanvasMediaItem.h"

#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <optional>

class CanvasContext;

// What one tile of a media block draws and does, from its item and the
// canvas's context. Every local path the AI named is first confined to the
// context's allowed roots: a relative path, or one outside them, is never
// read, decoded, played or handed on (a picture shows "Image not found on
// this computer", a video the black face with the play symbol, a sound is
// inert, and a click does nothing).
struct MediaTile {
    enum class Visual {
        picture,      // a local picture through the thumbnail cache
        remote,       // a picture fetched from an https address
        video,        // the looping muted player
        poster,       // a video's still face: its frame at 0.5 s, or black
        audio,        // the sound tile
        placeholder,  // the photo symbol over a faint face with a label
    };

    Visual visual = Visual::placeholder;
    // The confined real path of a local picture, video or sound.
    QString path;
    // What a video or a sound plays: a confined file or an https address.
    std::optional<QUrl> playable;
    // A remote picture's address.
    QUrl remote;
    // The placeholder's words.
    QString label;
    // The sound tile's name: the last part of the path, else of the url.
    QString name;
    QString caption;
    // The help text under the pointer: the path, else the url, else none.
    QString help;

    // What a click does.
    struct Click {
        enum class Kind {
            nothing,
            openFile,
            openAddress
        };
        Kind kind = Kind::nothing;
        QString path;
        QUrl address;
        bool operator==(const Click&) const = default;
    };
    Click click;

    static MediaTile of(const CanvasMediaItem& item, const CanvasContext& context, bool isStatic);
    // The tile as QML reads it.
    QVariantMap record() const;
    // Carries out a click: the host's openFile with the path, or the
    // desktop's opener for the address.
    static void perform(const Click& click, const CanvasContext& context);

    static QString notFoundLabel();
    static QString failedLabel();
};
