#pragma once

#include "Cuewell/works/FolderWalk.h"
#include "support/EventLoop.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <QtConcurrent/QtConcurrentRun>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <utility>

// Files, folders and archives made by the works tests, with the real tools.
namespace worksfixture {

// Writes a file (and its folders) with the given contents.
void write(const QString& path, const QByteArray& contents = QByteArray("x"));
// Sets a file's modification time, in seconds since 1970.
void touch(const QString& path, qint64 seconds);
// Runs Debian's zip in folder with the arguments; returns its exit status.
int zip(const QString& folder, const QStringList& arguments, const QByteArray& locale = "C.UTF-8");
// Runs python3 with a short script (for archives zip refuses to make).
int python(const QString& script);
// Makes a central directory of the archive claim another uncompressed size
// for one entry, as a bomb would, without writing the bytes.
void claimSize(const QString& archive, const QByteArray& entry, quint32 size);
// The relative paths of everything below folder, links included, sorted.
QStringList tree(const QString& folder);
// A private, empty folder under the test's temporary home.
QString freshFolder(const QString& name);
// Zips the given files (relative paths and contents) into folder/name.zip
// with zip's options; gives the archive's path.
QString archive(const QString& folder, const QString& name, const QList<std::pair<QString, QByteArray>>& files,
                const QStringList& options = {"-q", "-r"});

// Runs the work on the thread pool, as the app does, and keeps in peakDisk
// the most bytes seen below folder while it runs; gives its result.
template <class Work>
auto watchedRun(Work work, const QString& folder, qint64& peakDisk) {
    auto running = QtConcurrent::run(work);
    EXPECT_TRUE(testsupport::runUntil(
        [&] {
            peakDisk = std::max(peakDisk, FolderWalk::bytesBelow(folder));
            return running.isFinished();
        },
        std::chrono::seconds(120)));
    return running.result();
}

// A byte count of /proc/self/status ("VmRSS", "VmHWM"); -1 when not there.
qint64 statusBytes(const QByteArray& field);
// Starts the peak resident memory (VmHWM) anew from what is resident now.
void resetPeak();
// The symbolic links below folder.
int linksBelow(const QString& folder);

}  // namespace worksfixture
