/*
 * Decides whether the program starts at login by reading, writing and removing one small desktop
 * entry. Nothing is cached: the state is what the file on disk says at the time of the call.
 * execFor builds the command both for writing and for checking, so enabled accepts just what
 * enable would write for the same executable, and an entry left by a copy elsewhere counts as off.
 */
#include "Platform/session/LoginItem.h"

#include "Platform/files/DurableReplace.h"
#include "Platform/places/Places.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <utility>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

// The keys of the entry's main group, as written; later groups are not
// read.
QHash<QString, QString> loginEntryKeys(const QString& path) {
    QHash<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // A file that cannot be opened reads as one with no keys, which enabled takes for off.
        return keys;
    }
    bool inMain = false;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(u'[')) {
            inMain = line == u"[Desktop Entry]";
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // A line without an equals sign, or with nothing before it, is no key. The split is at the
        // first sign, so a value may hold more of them.
        if (!inMain || line.startsWith(u'#') || equals <= 0) {
            continue;
        }
        // A key given twice keeps its last value.
        keys.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return keys;
}

}  // namespace

LoginItem::LoginItem(QString fileName, QString name, QString executable)
    : fileName_(std::move(fileName)), name_(std::move(name)), executable_(std::move(executable)) {}

LoginItem LoginItem::forProgram(const QString& productFolder, const QString& executable) {
    QString file = productFolder.toLower();
    file.replace(u' ', u'-');
    const QString program = executable.isEmpty() ? QCoreApplication::applicationFilePath() : executable;
    // A relative path is resolved against the current folder, as the entry must work from any
    // folder.
    return LoginItem(file + u".desktop"_s, productFolder, QFileInfo(program).absoluteFilePath());
}

QString LoginItem::path() const {
    return QDir(Places::xdgConfigHome()).filePath(u"autostart/"_s + fileName_);
}

bool LoginItem::enabled() const {
    const std::optional<QString> exec = execFor(executable_);
    if (!exec || !QFileInfo(path()).isFile()) {
        return false;
    }
    const QHash<QString, QString> keys = loginEntryKeys(path());
    // Both sides are in the file's escaped form, so the value is compared as read. A missing key
    // gives an empty string: without Hidden the entry is still on, without Exec it is off.
    return keys.value(u"Exec"_s) == *exec && keys.value(u"Hidden"_s) != u"true" &&
           keys.value(u"X-GNOME-Autostart-enabled"_s) != u"false";
}

Outcome<> LoginItem::enable() const {
    const std::optional<QString> exec = execFor(executable_);
    if (!exec) {
        return fail(u"the program's path holds a control character"_s);
    }
    const QString file = path();
    const QString folder = QFileInfo(file).absolutePath();
    if (!QDir().mkpath(folder)) {
        return fail(u"the folder %1 could not be made"_s.arg(folder));
    }
    // Both values go in with one arg call, so a percent sign followed by a digit in the name or
    // path is not taken for a placeholder.
    const QString text =
        u"[Desktop Entry]\nType=Application\nName=%1\nExec=%2\nX-GNOME-Autostart-enabled=true\n"_s.arg(name_, *exec);
    // A cut entry would start nothing, or a broken command, at the next
    // login: the old entry stays until the new one is whole on disk.
    if (const Outcome<PosixError> replaced = replaceDurably(file, text.toUtf8()); !replaced) {
        return fail(replaced.error().description());
    }
    return {};
}

Outcome<> LoginItem::disable() const {
    QFile entry(path());
    if (!entry.exists() || entry.remove()) {
        return {};
    }
    return fail(entry.errorString());
}

std::optional<QString> LoginItem::execFor(const QString& executable) {
    QString quoted;
    for (const QChar c : executable) {
        if (c.category() == QChar::Other_Control) {
            return std::nullopt;
        }
        // Inside the quotes `"`, backquote, `$` and backslash take a
        // backslash; the value's own escaping then doubles every backslash.
        if (c == u'"' || c == u'`' || c == u'$') {
            quoted += u"\\\\"_s;
        } else if (c == u'\\') {
            quoted += u"\\\\\\"_s;
        } else if (c == u'%') {
            // A lone percent sign would begin a field code, so it is doubled: 50% becomes 50%%. A
            // dollar sign gets two backslashes before it, and one backslash becomes four.
            quoted += u'%';
        }
        quoted += c;
    }
    return u"\""_s + quoted + u"\""_s;
}

}  // namespace platform
