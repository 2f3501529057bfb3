/*
 * Builds bubblewrap's command line and works out which folders to cover and what an installed
 * program needs to stay visible. hiddenFolders yields canonical folders; arguments covers them
 * with empty file systems and binds the plan's entries on top. installPaths takes such a list of
 * folders and returns bindings that fit the plan's readable entries. No state is kept between
 * calls: the answers follow the file system as it is at that moment.
 */
#include "Platform/process/Sandbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace platform {

namespace {

bool inside(const QString& path, const QString& folder) {
    const QString base = QDir::cleanPath(folder);
    // A comparison of text alone, so both paths must be canonical to match through links. The
    // added slash keeps /home/al from holding /home/albert.
    return !base.isEmpty() && (path == base || path.startsWith(base + u'/'));
}

std::optional<QString> hiddenFolderOf(const QString& path, const QStringList& hidden) {
    for (const QString& folder : hidden) {
        if (inside(path, folder)) {
            return folder;
        }
    }
    return std::nullopt;
}

// The folder of the package holding path: the nearest folder above it with
// a package.json, below the hidden folder it lies in.
std::optional<QString> packageFolder(const QString& path, const QString& hiddenFolder) {
    QDir look = QFileInfo(path).absoluteDir();
    // Stops at the hidden folder itself, so a package.json lying directly in the home folder never
    // puts the whole home back. For /home/u/app/bin/tool the walk tries /home/u/app/bin, then
    // /home/u/app.
    while (inside(look.absolutePath(), hiddenFolder) && look.absolutePath() != QDir::cleanPath(hiddenFolder)) {
        if (QFileInfo(look.filePath(QStringLiteral("package.json"))).isFile()) {
            return look.absolutePath();
        }
        if (!look.cdUp()) {
            break;
        }
    }
    return std::nullopt;
}

// The interpreter named by the first line of a script, when it has one, as
// the search path finds it.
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

void keep(QList<Sandbox::Binding>& bindings, const QString& source, const QString& at = {}) {
    // A place equal to the source is stored as empty, so both spellings of one binding compare
    // equal and the list gets no duplicate.
    const Sandbox::Binding binding{source, at == source ? QString() : at};
    if (!bindings.contains(binding)) {
        bindings.append(binding);
    }
}

}  // namespace

std::optional<QString> Sandbox::program() {
    const QString found = QStandardPaths::findExecutable(QStringLiteral("bwrap"));
    return found.isEmpty() ? std::nullopt : std::optional<QString>(found);
}

QStringList Sandbox::hiddenFolders(const Plan& plan) {
    QStringList candidates{plan.home,
                           QStringLiteral("/tmp"),
                           QStringLiteral("/var/tmp"),
                           plan.runtimeFolder,
                           QStringLiteral("/media"),
                           QStringLiteral("/mnt"),
                           QStringLiteral("/srv"),
                           QStringLiteral("/run/user")};
    QStringList real;
    for (const QString& candidate : candidates) {
        const QString path = candidate.isEmpty() ? QString() : QFileInfo(candidate).canonicalFilePath();
        // The canonical path is empty for a folder that does not exist, which drops it here. The
        // root is refused because an empty file system over it would cover the whole system.
        if (!path.isEmpty() && path != QStringLiteral("/") && QFileInfo(path).isDir() && !real.contains(path)) {
            real.append(path);
        }
    }
    // A folder's path is shorter than any path inside it, so after sorting one pass is enough:
    // /run/user is taken first and /run/user/1000 is then dropped as lying inside it.
    std::sort(real.begin(), real.end(), [](const QString& a, const QString& b) { return a.size() < b.size(); });
    QStringList outermost;
    for (const QString& path : real) {
        if (!hiddenFolderOf(path, outermost)) {
            outermost.append(path);
        }
    }
    return outermost;
}

QStringList Sandbox::arguments(const Plan& plan, const QString& command, const QStringList& arguments) {
    // The order matters from here on: bubblewrap carries out its mounts in the order given, and a
    // later one covers an earlier one at the same place or below.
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
    };
    if (plan.isolated) {
        list << QStringLiteral("--unshare-all");
        // Unsharing everything takes the network away too, so a plan that is not offline has to
        // ask for it back.
        if (!plan.offline) {
            list << QStringLiteral("--share-net");
        }
        list << QStringLiteral("--new-session") << QStringLiteral("--cap-drop") << QStringLiteral("ALL");
    } else if (plan.offline) {
        list << QStringLiteral("--unshare-net");
    }
    // After the root binding, which would cover them, and before everything put back, which they
    // would cover.
    for (const QString& folder : hiddenFolders(plan)) {
        list << QStringLiteral("--tmpfs") << folder;
    }
    const auto real = [](const QString& path) {
        const QString canonical = QFileInfo(path).canonicalFilePath();
        return canonical.isEmpty() ? QDir::cleanPath(path) : canonical;
    };
    // Comes before the other bindings, because mounting /tmp later would cover any of them that
    // lie below it.
    if (!plan.temporaryFolder.isEmpty()) {
        list << QStringLiteral("--bind") << real(plan.temporaryFolder) << QStringLiteral("/tmp");
    }
    for (const Binding& binding : plan.readable) {
        const QString source = real(binding.source);
        list << QStringLiteral("--ro-bind") << source << (binding.at.isEmpty() ? source : binding.at);
    }
    // Follows the read-only entries, so a folder listed as both ends up writable.
    for (const QString& folder : plan.writable) {
        list << QStringLiteral("--bind") << real(folder) << real(folder);
    }
    const QString working = real(plan.workingFolder);
    list << QStringLiteral("--bind") << working << working;
    list << QStringLiteral("--chdir") << working;
    // Zero is a valid descriptor; a negative number means no filter.
    if (plan.socketFilter >= 0) {
        list << QStringLiteral("--seccomp") << QString::number(plan.socketFilter);
    }
    list << QStringLiteral("--die-with-parent");
    // The double dash ends bubblewrap's own options, so a command's arguments that begin with a
    // dash reach the command.
    list << QStringLiteral("--") << command << arguments;
    return list;
}

QList<Sandbox::Binding> Sandbox::installPaths(const QString& executable, const QStringList& hidden,
                                              const QString& searchPath) {
    QList<Binding> bindings;
    const QString real = QFileInfo(executable).canonicalFilePath();
    if (real.isEmpty()) {
        return bindings;
    }
    // A program outside the hidden folders needs no binding, but its interpreter is still looked
    // at below, since that may lie in a hidden one.
    if (const auto folder = hiddenFolderOf(real, hidden)) {
        keep(bindings, packageFolder(real, *folder).value_or(real));
    }
    const auto interpreter = interpreterOf(real, searchPath);
    if (!interpreter) {
        return bindings;
    }
    const QString realInterpreter = QFileInfo(*interpreter).canonicalFilePath();
    if (realInterpreter.isEmpty() || !hiddenFolderOf(realInterpreter, hidden)) {
        return bindings;
    }
    keep(bindings, realInterpreter);
    // "#!/usr/bin/env node" looks the interpreter up again inside.
    const QString found = QDir::cleanPath(QFileInfo(*interpreter).absoluteFilePath());
    // The path found may be a link that vanishes with its folder. If /home/u/bin/node links to
    // /home/u/node/bin/node, the real binary is bound at both places.
    if (found != realInterpreter && hiddenFolderOf(found, hidden)) {
        keep(bindings, realInterpreter, found);
    }
    QDir prefix = QFileInfo(realInterpreter).absoluteDir();
    if (prefix.cdUp()) {
        // For /home/u/node/bin/node the prefix is /home/u/node and the library folder
        // /home/u/node/lib/node.
        const QString library = prefix.filePath(QStringLiteral("lib/") + QFileInfo(realInterpreter).fileName());
        if (QFileInfo(library).isDir() && hiddenFolderOf(library, hidden)) {
            keep(bindings, library);
        }
    }
    return bindings;
}

}  // namespace platform
