/*
 * Proves a release tree from the outside in. teamID first checks the manifest's raw bytes against
 * the given keys, and only when one of them verifies is the JSON parsed. It then compares the
 * version with Info.json and hands the entries to treeMatches, which walks the disk and has
 * matches compare each entry. The first mismatch ends the work with no id, and nothing is kept
 * between calls.
 */
#include "Cuewell/updater/BundleSignature.h"

#include "Cuewell/updater/FileDigest.h"
#include "Cuewell/updater/ReleaseKeys.h"
#include "HelvaneKit/crypto/Ed25519.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <sys/stat.h>

namespace {

// Files of at most this size are read whole; a manifest or signature
// larger than that is not one.
constexpr qint64 smallFileLimit = 16 * 1024 * 1024;

// An empty file gives an empty array, not none; none means that it could not be opened or is over
// the limit.
std::optional<QByteArray> smallFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > smallFileLimit) {
        return std::nullopt;
    }
    return file.readAll();
}

QString contentsOf(const QString& bundle) {
    return QDir(bundle).filePath(QStringLiteral("Contents"));
}

// Gives back the key itself rather than a yes or no, as teamID makes its id from the one that
// verified. An empty list of keys gives none.
std::optional<QByteArray> signingKey(const QByteArray& manifest, const QByteArray& signature,
                                     const QList<QByteArray>& keys) {
    for (const QByteArray& key : keys) {
        if (Ed25519PrivateKey::verify(key, manifest, signature)) {
            return key;
        }
    }
    return std::nullopt;
}

// Whether the entry at path is exactly what the manifest lists for it.
bool matches(const QString& path, const struct stat& status, const QJsonObject& listed) {
    const QString type = listed.value(QStringLiteral("type")).toString();
    if (S_ISDIR(status.st_mode)) {
        return type == u"folder";
    }
    // A pipe, socket or device ends here, before the digest would try to open it.
    if (!S_ISREG(status.st_mode) || type != u"file") {
        return false;
    }
    const QJsonValue executable = listed.value(QStringLiteral("executable"));
    const QJsonValue size = listed.value(QStringLiteral("size"));
    // The checks of the JSON types matter: toBool turns a missing value into false, so without
    // isBool a plain file with no "executable" in its entry would pass. Mode 0644 needs false
    // here, 0755 needs true. These cheap comparisons spare the hashing of a file that already
    // differs.
    if (!executable.isBool() || executable.toBool() != ((status.st_mode & S_IXUSR) != 0) || !size.isDouble() ||
        size.toDouble() != static_cast<double>(status.st_size)) {
        return false;
    }
    const auto digest = FileDigest::sha256(path);
    // toHex writes lower-case digits, so a manifest with upper-case ones does not match.
    return digest.ok() &&
           QString::fromLatin1(digest.value().toHex()) == listed.value(QStringLiteral("sha256")).toString();
}

// Every entry under contents, as the manifest must list it.
bool treeMatches(const QString& contents, const QJsonArray& entries) {
    QHash<QString, QJsonObject> listed;
    for (const QJsonValue& value : entries) {
        const QJsonObject entry = value.toObject();
        const QString path = entry.value(QStringLiteral("path")).toString();
        // A value that is not an object turns into an empty one and so has no path. A path listed
        // twice is refused because the second entry would replace the first.
        if (path.isEmpty() || listed.contains(path)) {
            return false;
        }
        listed.insert(path, entry);
    }
    // The manifest cannot list itself or its signature. These three entries are passed over
    // without being counted, so a manifest that lists one fails the final count.
    const QSet<QString> signing{QStringLiteral("_CodeSignature"), BundleSignature::manifestPath(),
                                BundleSignature::signaturePath()};
    const QDir root(contents);
    qsizetype seen = 0;
    QDirIterator walk(contents, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        struct stat status {};
        // lstat: a symbolic link is itself an entry, and never followed.
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || S_ISLNK(status.st_mode)) {
            return false;
        }
        const QString relative = root.relativeFilePath(path);
        if (signing.contains(relative)) {
            if (relative == u"_CodeSignature" ? !S_ISDIR(status.st_mode) : !S_ISREG(status.st_mode)) {
                return false;
            }
            continue;
        }
        const auto entry = listed.constFind(relative);
        if (entry == listed.cend() || !matches(path, status, *entry)) {
            return false;
        }
        ++seen;
    }
    // Each entry counted was found in the list, so equal numbers mean that none is missing: with
    // 10 listed and 9 of them on disk, 9 is not 10 and the tree is refused.
    return seen == listed.size();
}

}  // namespace

QString BundleSignature::version(const QString& bundle) {
    const auto info = smallFile(QDir(contentsOf(bundle)).filePath(QStringLiteral("Info.json")));
    if (!info) {
        return {};
    }
    return QJsonDocument::fromJson(*info).object().value(QStringLiteral("version")).toString();
}

std::optional<QString> BundleSignature::teamID(const QString& bundle, const QList<QByteArray>& keys) {
    const QString contents = contentsOf(bundle);
    const QDir folder(contents);
    struct stat status {};
    // The walk looks only at what lies below "Contents", so the folder itself is tested here;
    // lstat refuses it when it is a symbolic link.
    if (::lstat(QFile::encodeName(contents).constData(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        return std::nullopt;
    }
    const auto manifest = smallFile(folder.filePath(manifestPath()));
    const auto signature = smallFile(folder.filePath(signaturePath()));
    if (!manifest || !signature) {
        return std::nullopt;
    }
    const auto key = signingKey(*manifest, *signature, keys);
    if (!key) {
        return std::nullopt;
    }
    const QJsonDocument document = QJsonDocument::fromJson(*manifest);
    const QJsonValue version = document.object().value(QStringLiteral("version"));
    const QJsonValue entries = document.object().value(QStringLiteral("entries"));
    if (!version.isString() || version.toString() != BundleSignature::version(bundle) || !entries.isArray()) {
        return std::nullopt;
    }
    if (!treeMatches(contents, entries.toArray())) {
        return std::nullopt;
    }
    return ReleaseKeys::id(*key);
}
