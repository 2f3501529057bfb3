/*
 * Works out a base folder from the redirected root, an XDG variable or the home folder, in that
 * order, then adds the product name and makes sure the result is a private folder. Nothing is
 * cached: each request reads the settings and the environment again and checks the folder on disk
 * again. The product name and the redirected root are shared between threads under one mutex.
 * Temporary folders go through the same check, in the runtime folder or below the cache.
 */
#include "Platform/places/Places.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// Guards both the product name and the redirected root. It isn't recursive, so code that holds it
// must not call productFolder().
QMutex productFolderMutex;
QString& productFolderName() {
    static QString name = QStringLiteral("Tavro");
    return name;
}

QString& redirectedRoot() {
    static QString root;
    return root;
}

// An XDG variable counts only when it holds an absolute path.
QString xdgBase(const char* variable, const QString& fallbackBelowHome, const QString& redirectedName) {
    {
        QMutexLocker lock(&productFolderMutex);
        // A redirect wins over the environment: with the root "/tmp/t" and the name "data" the
        // answer is "/tmp/t/data", whatever XDG_DATA_HOME says.
        if (!redirectedRoot().isEmpty()) {
            return redirectedRoot() + u'/' + redirectedName;
        }
    }
    const QString value = qEnvironmentVariable(variable);
    // A relative value such as "share" counts as unset, since its meaning would change with the
    // current folder.
    if (!value.isEmpty() && QDir::isAbsolutePath(value)) {
        return QDir::cleanPath(value);
    }
    return QDir::cleanPath(Places::userHome() + u'/' + fallbackBelowHome);
}

// A folder the program keeps its own files in must be a real folder (not a
// link to one somewhere else) that belongs to this user; one that others can
// read is closed to them, since it is ours.
Result<QString> privateDir(const QString& path, const struct stat& found) {
    // The mode must come from lstat: stat would follow the link and describe its target, so this
    // test could never be true.
    if (S_ISLNK(found.st_mode)) {
        return fail(
            QStringLiteral("%1 is a link, not a folder of its own; Tavro won't keep its files there.").arg(path));
    }
    if (!S_ISDIR(found.st_mode)) {
        return fail(QStringLiteral("%1 exists but is not a folder.").arg(path));
    }
    if (found.st_uid != ::getuid()) {
        return fail(QStringLiteral("%1 belongs to another user; Tavro won't keep its files there.").arg(path));
    }
    // 077 covers the group and other bits: 0755 leaves 055 and is changed to 0700, while 0700
    // leaves 0 and needs no chmod.
    if ((found.st_mode & 077) != 0 && ::chmod(QFile::encodeName(path).constData(), 0700) != 0) {
        return fail(QStringLiteral("Couldn't make the folder %1 private: %2.")
                        .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    }
    return path;
}

// The runtime folder serves for temporary folders only when it is this
// user's own, closed to everyone else.
bool ownRuntimeFolder(const QString& path) {
    // Unlike privateDir(), this repairs nothing: a folder with mode 0750 is turned down and the
    // cache serves instead. The lstat stands before the tests on its result, which mean nothing
    // until it has succeeded.
    struct stat found {};
    return !path.isEmpty() && QDir::isAbsolutePath(path) && ::lstat(QFile::encodeName(path).constData(), &found) == 0 &&
           S_ISDIR(found.st_mode) && found.st_uid == ::getuid() && (found.st_mode & 0777) == 0700;
}

Result<QString> productDir(const QString& base) {
    return Places::ensurePrivateDir(base + u'/' + Places::productFolder());
}

}  // namespace

QString Places::productFolder() {
    QMutexLocker lock(&productFolderMutex);
    return productFolderName();
}

void Places::setProductFolder(const QString& name) {
    QMutexLocker lock(&productFolderMutex);
    productFolderName() = name;
}

QString Places::userHome() {
    const QString home = qEnvironmentVariable("HOME");
    return home.isEmpty() ? QDir::homePath() : QDir::cleanPath(home);
}

void Places::redirectBases(const QString& root) {
    QMutexLocker lock(&productFolderMutex);
    redirectedRoot() = root.isEmpty() ? QString() : QDir::cleanPath(root);
}

QString Places::xdgDataHome() {
    return xdgBase("XDG_DATA_HOME", QStringLiteral(".local/share"), QStringLiteral("data"));
}
QString Places::xdgStateHome() {
    return xdgBase("XDG_STATE_HOME", QStringLiteral(".local/state"), QStringLiteral("state"));
}
QString Places::xdgCacheHome() {
    return xdgBase("XDG_CACHE_HOME", QStringLiteral(".cache"), QStringLiteral("cache"));
}
QString Places::xdgConfigHome() {
    return xdgBase("XDG_CONFIG_HOME", QStringLiteral(".config"), QStringLiteral("config"));
}

Result<QString> Places::data() {
    return productDir(xdgDataHome());
}
Result<QString> Places::state() {
    return productDir(xdgStateHome());
}
Result<QString> Places::cache() {
    return productDir(xdgCacheHome());
}
Result<QString> Places::config() {
    return productDir(xdgConfigHome());
}

Result<QString> Places::ensurePrivateDir(const QString& path) {
    // Cleaning also drops a trailing slash. With "/a/b/" left as it is, absolutePath() below would
    // give "/a/b", and mkpath would create the last folder itself with default permissions.
    const QString clean = QDir::cleanPath(path);
    const QByteArray encoded = QFile::encodeName(clean);
    struct stat found {};
    if (::lstat(encoded.constData(), &found) != 0) {
        if (errno != ENOENT) {
            return fail(QStringLiteral("Couldn't look at the folder %1: %2.")
                            .arg(clean, QString::fromLocal8Bit(std::strerror(errno))));
        }
        const QFileInfo info(clean);
        if (!QDir().mkpath(info.absolutePath())) {
            return fail(QStringLiteral("Couldn't create the folder %1.").arg(info.absolutePath()));
        }
        // Another process may have created the folder since the first lstat, so EEXIST is no
        // failure; the second lstat and privateDir() judge what is there now.
        if (::mkdir(encoded.constData(), 0700) != 0 && errno != EEXIST) {
            return fail(QStringLiteral("Couldn't create the folder %1: %2.")
                            .arg(clean, QString::fromLocal8Bit(std::strerror(errno))));
        }
        if (::lstat(encoded.constData(), &found) != 0) {
            return fail(QStringLiteral("Couldn't look at the folder %1: %2.")
                            .arg(clean, QString::fromLocal8Bit(std::strerror(errno))));
        }
    }
    return privateDir(clean, found);
}

Result<QString> Places::privateTempBase() {
    QString parent;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (ownRuntimeFolder(runtime)) {
        parent = runtime + u'/' + productFolder();
    } else {
        const auto cacheDir = cache();
        if (!cacheDir.ok()) {
            return cacheDir.error();
        }
        parent = cacheDir.value() + QStringLiteral("/tmp");
    }
    return ensurePrivateDir(parent);
}

Result<QString> Places::makePrivateTempDir(const QString& prefix) {
    const auto parentDir = privateTempBase();
    if (!parentDir.ok()) {
        return parentDir.error();
    }
    // mkdtemp overwrites the six X in this buffer, so the pattern must be writable and end in
    // them; afterwards it holds the real path, which the return value decodes.
    QByteArray pattern = QFile::encodeName(parentDir.value() + u'/' + prefix) + "XXXXXX";
    // mkdtemp creates the folder with mode 0700 and a random suffix.
    if (::mkdtemp(pattern.data()) == nullptr) {
        return fail(QStringLiteral("Couldn't create a private temporary folder in %1: %2.")
                        .arg(parentDir.value(), QString::fromLocal8Bit(std::strerror(errno))));
    }
    return QFile::decodeName(pattern);
}

}  // namespace platform
