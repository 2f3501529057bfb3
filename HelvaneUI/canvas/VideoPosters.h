#pragma once

#include "HelvaneUI/canvas/ThumbCache.h"
#include "Platform/clock/Clock.h"

#include <QImage>
#include <QString>

// The still face of a local video: its frame at 0.5 s, turned as the file
// says, grabbed through Qt Multimedia's video sink and kept in the
// thumbnail cache under the file's key with "#poster" added, so it is read
// once per path and modification second. A file that is no video, or too
// short, gives no picture, and nothing is kept.
class VideoPosters {
public:
    VideoPosters() = delete;

    static constexpr qint64 frameAt = 500;  // milliseconds
    // How long one grab may take before it gives up.
    static constexpr platform::Milliseconds grabTime{15'000};

    static QString keyOf(const QString& path);
    // The poster of the file, from the cache or grabbed now. It blocks while
    // it plays the file into a sink, with an event loop of the calling
    // thread's own: call it on a worker thread, never on the GUI thread.
    static ThumbCache::Picture decode(const QString& path);
    // The frame at 0.5 s of the file, turned upright, or a null image.
    static QImage grab(const QString& path);
};
