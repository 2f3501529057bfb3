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

QMutex productFolderMutex;
QString& productFolderName() {
    static QString name = QStringLiteral("Tavro");
    return name;
}

// An XDG variable counts only when it holds an absolute path.
QString xdgBase(const char* variable, const QString& fallbackBelowHome) {
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty() && QDir::isAbsolutePath(value)) {
        return QDir::cleanPath(value);
    }
    return QDir::cleanPath(Places::userHome() + u'/' + fallbackBelowHome);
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

QString Places::xdgDataHome() {
    return xdgBase("XDG_DATA_HOME", QStringLiteral(".local/share"));
}
QString Places::xdgStateHome() {
    return xdgBase("XDG_STATE_HOME", QStringLiteral(".local/state"));
}
QString Places::xdgCacheHome() {
    return xdgBase("XDG_CACHE_HOME", QStringLiteral(".cache"));
}
QString Places::xdgConfigHome() {
    return xdgBase("XDG_CONFIG_HOME", QStringLiteral(".config"));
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
    const QString clean = QDir::cleanPath(path);
    const QFileInfo info(clean);
    if (info.isDir()) {
        return clean;
    }
    if (info.exists()) {
        return fail(QStringLiteral("%1 exists but is not a folder.").arg(clean));
    }
    if (!QDir().mkpath(info.absolutePath())) {
        return fail(QStringLiteral("Couldn't create the folder %1.").arg(info.absolutePath()));
    }
    const QByteArray encoded = QFile::encodeName(clean);
    if (::mkdir(encoded.constData(), 0700) != 0 && errno != EEXIST) {
        return fail(QStringLiteral("Couldn't create the folder %1: %2.")
                        .arg(clean, QString::fromLocal8Bit(std::strerror(errno))));
    }
    return clean;
}

Result<QString> Places::makePrivateTempDir(const QString& prefix) {
    QString parent;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isWritable()) {
        parent = runtime + u'/' + productFolder();
    } else {
        const auto cacheDir = cache();
        if (!cacheDir.ok()) {
            return cacheDir.error();
        }
        parent = cacheDir.value() + QStringLiteral("/tmp");
    }
    const auto parentDir = ensurePrivateDir(parent);
    if (!parentDir.ok()) {
        return parentDir.error();
    }
    QByteArray pattern = QFile::encodeName(parentDir.value() + u'/' + prefix) + "XXXXXX";
    // mkdtemp creates the folder with mode 0700 and a random suffix.
    if (::mkdtemp(pattern.data()) == nullptr) {
        return fail(QStringLiteral("Couldn't create a private temporary folder in %1: %2.")
                        .arg(parentDir.value(), QString::fromLocal8Bit(std::strerror(errno))));
    }
    return QFile::decodeName(pattern);
}

}  // namespace platform
