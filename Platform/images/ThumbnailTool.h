#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

namespace platform {

// Runs a tool that draws a picture of a file (poppler's pdftoppm,
// ffmpegthumbnailer) into a private folder of its own and reads the PNG
// it leaves there. The tool is found in /usr/bin or /bin only and runs in
// its own process group, in that folder, with a fixed environment, its
// standard input on /dev/null and what it prints thrown away; it is ended
// when it runs past the limit. Blocks: call it off the GUI thread.
struct ThumbnailTool {
    QString program;
    // The arguments, given the path the picture is to be written to.
    std::function<QStringList(const QString& output)> arguments;
    // Where the tool writes, when it adds an extension of its own to the
    // path it was given (pdftoppm's ".png").
    QString writtenSuffix;
    std::chrono::milliseconds limit{5000};
    // The largest picture file read back.
    qint64 mostBytes = 32 * 1024 * 1024;

    // The picture, or nothing when the tool is missing, fails, runs too
    // long or leaves no readable picture.
    std::optional<QImage> run() const;
};

}  // namespace platform
