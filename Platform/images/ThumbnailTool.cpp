/*
 * Runs a thumbnail program on a private temporary folder under a time limit and reads back the PNG
 * it leaves there. The picture is fully in memory before run returns, when QTemporaryDir deletes
 * the folder and all in it.
 */
#include "Platform/images/ThumbnailTool.h"

#include "Platform/files/DirectoryHandle.h"
#include "Platform/process/GroupChild.h"
#include "Platform/process/PipeDrain.h"

#include <QFileInfo>
#include <QImageReader>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>

namespace platform {

std::optional<QImage> ThumbnailTool::run() const {
    const QString tool = QStandardPaths::findExecutable(program, {QStringLiteral("/usr/bin"), QStringLiteral("/bin")});
    QTemporaryDir folder;
    if (tool.isEmpty() || !folder.isValid()) {
        return std::nullopt;
    }
    Result<DirectoryHandle, PosixError> opened = DirectoryHandle::open(folder.path());
    if (!opened) {
        return std::nullopt;
    }
    const QString output = folder.filePath(QStringLiteral("thumbnail"));
    // The program's home and temporary folder both point into the private folder, so files it puts
    // there vanish with it.
    const QMap<QString, QString> environment{
        {QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin")},
        {QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8")},
        {QStringLiteral("HOME"), folder.path()},
        {QStringLiteral("TMPDIR"), folder.path()},
    };
    const auto child = GroupChild::spawn(tool, arguments(output), environment, opened.value());
    if (!child) {
        return std::nullopt;
    }
    const auto discard = [](QByteArrayView) {};
    // Both pipes are emptied while the program runs; a full pipe would block it until the limit.
    const std::shared_ptr<PipeDrain> drain = PipeDrain::start({{child->outputFd, discard}, {child->errorFd, discard}});
    const pid_t pid = child->pid;
    const bool finished = waitUntilExited(pid, limit);
    if (!finished) {
        signalGroup(pid, SIGKILL);
        waitUntilExited(pid);
    }
    // The child is reaped last: until then its pid cannot be reused, so group signals cannot reach
    // an unrelated process.
    endGroupAndWait(pid);
    const int status = reapStatus(pid);
    if (!finished || status != 0) {
        return std::nullopt;
    }
    const QString written = output + writtenSuffix;
    const QFileInfo file(written);
    // The size is checked before decoding, so an oversized output is never read.
    if (!file.isFile() || file.size() > mostBytes) {
        return std::nullopt;
    }
    QImageReader reader(written, "png");
    QImage picture = reader.read();
    if (picture.isNull()) {
        return std::nullopt;
    }
    return picture;
}

}  // namespace platform
