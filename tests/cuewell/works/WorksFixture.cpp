/*
 * Makes files, folders and zip archives on the real disk for tests to unpack, and reads back what
 * is there. It starts the system's zip and python3 as child processes and reads memory figures
 * from /proc/self. The archive helper chains the others: a fresh source folder, one write per
 * given file, then zip run inside that folder. A failed ASSERT in a void helper ends that helper
 * alone, so the calling test still runs on.
 */
#include "WorksFixture.h"

#include "Cuewell/works/FolderWalk.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtEndian>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace worksfixture {

void write(const QString& path, const QByteArray& contents) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(contents);
}

void touch(const QString& path, qint64 seconds) {
    const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
    // Stamps a link itself, not the file it points to.
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
}

int zip(const QString& folder, const QStringList& arguments, const QByteArray& locale) {
    QProcess process;
    process.setWorkingDirectory(folder);
    // The child sees just these three variables, so the caller's locale, time zone or a ZIPOPT
    // setting can't change the archive.
    QProcessEnvironment environment;
    environment.insert("LC_ALL", QString::fromLatin1(locale));
    environment.insert("PATH", "/usr/bin:/bin");
    environment.insert("TZ", "UTC");
    process.setProcessEnvironment(environment);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start("/usr/bin/zip", arguments);
    // False for a program that did not start as well as for one that is too slow, so -1 covers
    // both.
    if (!process.waitForFinished(120'000)) {
        return -1;
    }
    return process.exitCode();
}

int python(const QString& script) {
    QProcess process;
    process.start("/usr/bin/python3", {"-c", script});
    if (!process.waitForFinished(60'000)) {
        return -1;
    }
    return process.exitCode();
}

void claimSize(const QString& archive, const QByteArray& entry, quint32 size) {
    QFile file(archive);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // Central directory header: signature, ..., uncompressed size at 24,
    // name length at 28, name at 46.
    qsizetype at = bytes.indexOf("PK\x01\x02");
    bool found = false;
    while (at >= 0) {
        const quint16 nameLength = qFromLittleEndian<quint16>(bytes.constData() + at + 28);
        // Comparing the whole name at its recorded length keeps an entry such as "aa.pdf" from
        // matching "a.pdf".
        if (bytes.mid(at + 46, nameLength) == entry) {
            qToLittleEndian<quint32>(size, bytes.data() + at + 24);
            found = true;
        }
        at = bytes.indexOf("PK\x01\x02", at + 4);
    }
    ASSERT_TRUE(found) << entry.constData();
    file.seek(0);
    file.write(bytes);
}

QStringList tree(const QString& folder) {
    QStringList paths;
    // Links to folders are listed but not entered, as FollowSymlinks is not given.
    QDirIterator walk(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        paths.append(QDir(folder).relativeFilePath(walk.next()));
    }
    paths.sort();
    return paths;
}

QString freshFolder(const QString& name) {
    const QString path = QDir::homePath() + u'/' + name;
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    return path;
}

QString archive(const QString& folder, const QString& name, const QList<std::pair<QString, QByteArray>>& files,
                const QStringList& options) {
    // The source is emptied first, but zip adds to an archive that already exists, so a name
    // should be used once per folder.
    const QString source = freshFolder("source-" + name);
    for (const auto& [path, contents] : files) {
        write(source + u'/' + path, contents);
    }
    const QString zipPath = folder + u'/' + name + ".zip";
    QStringList arguments = options;
    arguments << zipPath << ".";
    EXPECT_EQ(zip(source, arguments), 0);
    return zipPath;
}

qint64 statusBytes(const QByteArray& field) {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':')) {
            // For "VmRSS:    1234 kB" the part after the colon trims to "1234 kB", and 1234 * 1024
            // gives 1263616 bytes.
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong() * 1024;
        }
    }
    return -1;
}

void resetPeak() {
    QFile refs("/proc/self/clear_refs");
    ASSERT_TRUE(refs.open(QIODevice::WriteOnly));
    refs.write("5");
}

int linksBelow(const QString& folder) {
    int links = 0;
    FolderWalk::each(
        folder, [&links](int, const char*, const struct stat& status) { links += S_ISLNK(status.st_mode) ? 1 : 0; });
    return links;
}

}  // namespace worksfixture
