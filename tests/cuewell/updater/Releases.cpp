/*
 * Makes the keys, archives and feed records that the updater is tested with, and reads trees back
 * for comparison. Most outside programs go through run, whose exit code callers turn into a plain
 * yes or no; zipping starts its own process because it needs a working folder. Nothing is shared
 * between calls except the files they leave on disk, so a key must be written before a release can
 * be signed with it.
 */
#include "Releases.h"

#include "Cuewell/updater/FileDigest.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <sys/stat.h>

namespace releases {

int run(const QString& program, const QStringList& arguments, QByteArray* output) {
    QProcess process;
    // Error output goes straight to the test's own, so a failing tool explains itself there, while
    // standard output stays readable for the caller.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    if (!process.waitForStarted() || !process.waitForFinished(300'000)) {
        return -1;
    }
    if (output != nullptr) {
        *output = process.readAllStandardOutput();
    }
    // An exit code means something only after a normal exit, so a crash becomes -1 as well.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QByteArray publicKeyOf(const QString& privatePem) {
    QByteArray der;
    if (run(QStringLiteral("openssl"), {"pkey", "-in", privatePem, "-pubout", "-outform", "DER"}, &der) != 0) {
        return {};
    }
    // The DER form of an Ed25519 public key is 44 bytes: a 12-byte header, then the 32 raw bytes
    // kept here.
    return der.right(32);
}

KeyPair makeKeyPair(const QString& folder, const QString& name) {
    const QString pem = QDir(folder).filePath(name + QStringLiteral(".pem"));
    run(QStringLiteral("openssl"), {"genpkey", "-algorithm", "ed25519", "-out", pem});
    return {pem, publicKeyOf(pem)};
}

QString buildKey() {
    return QStringLiteral(TAVRO_TEST_RELEASE_KEY);
}

void writeProgram(const QString& path) {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("#!/bin/sh\necho tavro\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool release(const QString& out, const QString& version, const QString& key, const QString& program) {
    QStringList arguments{"--version", version, "--program", program};
    if (!key.isEmpty()) {
        arguments << "--key" << key;
    }
    arguments << out;
    return run(QStringLiteral(TAVRO_SOURCE_DIR "/scripts/release"), arguments) == 0;
}

QString unpack(const QString& zip, const QString& folder) {
    // The folder must exist first, since bsdtar changes into it before unpacking.
    QDir().mkpath(folder);
    run(QStringLiteral("bsdtar"), {"-xf", zip, "-C", folder});
    return QDir(folder).filePath(QStringLiteral("Tavro.app"));
}

bool zipEntries(const QString& folder, const QStringList& names, const QString& zip) {
    // zip adds to an archive that already exists, so entries of an earlier one would stay in it.
    // Pass an absolute path: the child resolves a relative one against folder.
    QFile::remove(zip);
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral("zip"), QStringList{"-q", "-r", "-y", "-X", zip} + names);
    return process.waitForFinished(300'000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool craftZip(const QString& kind, const QString& zip, const QString& linkTarget) {
    QStringList arguments{QStringLiteral(TAVRO_UPDATER_TESTS "/crafted_zips.py"), kind, zip};
    if (!linkTarget.isEmpty()) {
        arguments << linkTarget;
    }
    return run(QStringLiteral("python3"), arguments) == 0;
}

QString sha256Hex(const QString& file) {
    const auto digest = FileDigest::sha256(file);
    return digest.ok() ? QString::fromLatin1(digest.value().toHex()) : QString();
}

QByteArray record(const QString& version, const QString& digest, qint64 size) {
    return QJsonDocument(QJsonObject{{"version", version}, {"zip_sha256", digest}, {"zip_size", size}})
        .toJson(QJsonDocument::Compact);
}

QMap<QString, QString> snapshot(const QString& folder) {
    QMap<QString, QString> entries;
    const QDir root(folder);
    // Hidden takes in dot files, and System takes in broken links. Links to folders are listed but
    // not walked into.
    QDirIterator walk(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        // lstat describes a link itself, not what it points to.
        struct stat status {};
        ::lstat(QFile::encodeName(path).constData(), &status);
        // The octal mode holds the type too: a folder with mode 755 gives "40755", a file "100755"
        // and then its digest.
        QString entry = QString::number(status.st_mode, 8);
        if (S_ISREG(status.st_mode)) {
            entry += u' ' + sha256Hex(path);
        }
        entries.insert(root.relativeFilePath(path), entry);
    }
    return entries;
}

QStringList stagingFolders(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral(".tavro-update-*")}, QDir::AllEntries | QDir::Hidden);
}

}  // namespace releases
