#include "Platform/process/Sandbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

namespace {

bool inside(const QString& path, const QString& folder) {
    const QString base = QDir::cleanPath(folder);
    return !base.isEmpty() && (path == base || path.startsWith(base + u'/'));
}

// The folder of an npm package holding path, or the folder of path itself.
QString packageFolder(const QString& path, const QString& home) {
    QDir folder = QFileInfo(path).absoluteDir();
    for (QDir look = folder; inside(look.absolutePath(), home) && look.absolutePath() != QDir::cleanPath(home);) {
        if (look.exists(QStringLiteral("package.json"))) {
            return look.absolutePath();
        }
        if (!look.cdUp()) {
            break;
        }
    }
    return folder.absolutePath();
}

// The interpreter named by the first line of a script, when it has one.
std::optional<QString> interpreterOf(const QString& script, const QString& searchPath) {
    QFile file(script);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray first = file.readLine(512).trimmed();
    if (!first.startsWith("#!")) {
        return std::nullopt;
    }
    const QStringList words = QString::fromLocal8Bit(first.mid(2)).split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty()) {
        return std::nullopt;
    }
    if (QFileInfo(words[0]).fileName() != QLatin1String("env")) {
        return words[0];
    }
    // "env name" or "env -S name args": the first word that is no option.
    for (const QString& word : words.mid(1)) {
        if (!word.startsWith(u'-')) {
            const QString found = QStandardPaths::findExecutable(word, searchPath.split(u':', Qt::SkipEmptyParts));
            return found.isEmpty() ? std::nullopt : std::optional<QString>(found);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<QString> Sandbox::program() {
    const QString found = QStandardPaths::findExecutable(QStringLiteral("bwrap"));
    return found.isEmpty() ? std::nullopt : std::optional<QString>(found);
}

QStringList Sandbox::arguments(const Plan& plan, const QString& command, const QStringList& arguments) {
    QStringList list{
        QStringLiteral("--ro-bind"),
        QStringLiteral("/"),
        QStringLiteral("/"),
        QStringLiteral("--dev"),
        QStringLiteral("/dev"),
        // Its own process list: through another process's /proc entry the
        // child could reach the real home folder.
        QStringLiteral("--unshare-pid"),
        QStringLiteral("--proc"),
        QStringLiteral("/proc"),
        QStringLiteral("--tmpfs"),
        QStringLiteral("/tmp"),
        QStringLiteral("--tmpfs"),
        plan.home,
    };
    if (!plan.runtimeFolder.isEmpty()) {
        list << QStringLiteral("--tmpfs") << plan.runtimeFolder;
    }
    for (const QString& folder : plan.readable) {
        list << QStringLiteral("--ro-bind") << folder << folder;
    }
    for (const QString& folder : plan.writable) {
        list << QStringLiteral("--bind") << folder << folder;
    }
    list << QStringLiteral("--bind") << plan.workingFolder << plan.workingFolder;
    list << QStringLiteral("--chdir") << plan.workingFolder;
    list << QStringLiteral("--die-with-parent");
    list << QStringLiteral("--") << command << arguments;
    return list;
}

QStringList Sandbox::installFolders(const QString& executable, const QString& givenHome, const QString& searchPath) {
    QStringList folders;
    const QString home = QFileInfo(givenHome).canonicalFilePath();
    const QString real = QFileInfo(executable).canonicalFilePath();
    if (real.isEmpty() || home.isEmpty()) {
        return folders;
    }
    // Home itself is never put back, whatever the install looks like.
    const auto keep = [&](const QString& folder) {
        if (folder != home && inside(folder, home) && !folders.contains(folder)) {
            folders.append(folder);
        }
    };
    if (inside(real, home)) {
        keep(packageFolder(real, home));
    }
    if (const auto interpreter = interpreterOf(real, searchPath)) {
        const QString realInterpreter = QFileInfo(*interpreter).canonicalFilePath();
        if (inside(realInterpreter, home)) {
            // A version manager's install: the prefix above its bin folder.
            QDir prefix = QFileInfo(realInterpreter).absoluteDir();
            prefix.cdUp();
            keep(prefix.absolutePath());
        }
    }
    return folders;
}

}  // namespace platform
