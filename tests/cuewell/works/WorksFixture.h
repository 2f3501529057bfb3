#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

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

}  // namespace worksfixture
