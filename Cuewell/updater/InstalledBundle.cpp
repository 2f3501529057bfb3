/*
 * Works out the bundle from the executable's path alone, walking up from the program through "bin"
 * and "Contents", and takes the version from the tree, or from the build when the layout does not
 * fit.
 */
#include "Cuewell/updater/InstalledBundle.h"

#include "Cuewell/updater/BundleSignature.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace {

QString known(const QString& version) {
    return version == u"dev" ? QStringLiteral("0") : version;
}

bool writable(const QString& path) {
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

}  // namespace

InstalledBundle InstalledBundle::running(const QString& buildVersion) {
    return of(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget(), buildVersion);
}

InstalledBundle InstalledBundle::of(const QString& executable, const QString& buildVersion) {
    const QFileInfo program(executable);
    const QDir bin = program.absoluteDir();
    QDir contents = bin;
    // The order counts: cdUp moves contents from "bin" to its parent, and the tests after it look
    // at that parent. "/opt/Tavro.app/Contents/bin/tavro" gives the bundle "/opt/Tavro.app". The
    // ending ".app" is not asked for here, only in canSelfUpdate.
    const bool inTree = program.fileName() == u"tavro" && bin.dirName() == u"bin" && contents.cdUp() &&
                        contents.dirName() == u"Contents" &&
                        QFileInfo::exists(contents.filePath(QStringLiteral("Info.json")));
    if (!inTree) {
        return {QString(), known(buildVersion)};
    }
    QDir bundle = contents;
    bundle.cdUp();
    return {bundle.absolutePath(), BundleSignature::version(bundle.absolutePath())};
}

bool InstalledBundle::canSelfUpdate() const {
    if (path.isEmpty() || !path.endsWith(QStringLiteral(".app"))) {
        return false;
    }
    return writable(path) && writable(QDir(path).filePath(QStringLiteral("Contents")));
}
