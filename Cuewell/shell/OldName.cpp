/*
 * Carries folders and the installed program over from earlier names. moveFolders() renames in
 * place, whereas moveApp() cannot finish within this process: it stores whether a login entry
 * existed, starts a detached shell and quits, and the shell renames the tree and starts the
 * program again. That next run calls moveApp() too, whose first step, restoreLogin(), writes the
 * login entry for the new path.
 */
#include "Cuewell/shell/OldName.h"

#include "Cuewell/shell/Brand.h"
#include "Cuewell/shell/ShellLogging.h"
#include "Cuewell/updater/InstalledBundle.h"
#include "Platform/defaults/Defaults.h"
#include "Platform/places/Places.h"
#include "Platform/session/LoginItem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

const QString loginAfterRename = u"cuewell.loginAfterRename"_s;

}  // namespace

const QStringList& OldName::names() {
    static const QStringList earlier{u"TAVRO"_s, u"Pellory"_s, u"Cuewell"_s};
    return earlier;
}

// Fills the public callbacks with the real system actions; a caller may replace them before
// calling moveApp().
OldName::OldName(platform::Defaults& defaults, QString executable, qint64 processId)
    : defaults_(defaults), executable_(std::move(executable)), processId_(processId) {
    const QString folder = Brand::folder();
    loginEnabled = [folder](const QString& program) {
        return platform::LoginItem::forProgram(folder, program).enabled();
    };
    enableLogin = [folder](const QString& program) {
        return platform::LoginItem::forProgram(folder, program).enable().ok();
    };
    disableLogin = [folder](const QString& program) {
        (void)platform::LoginItem::forProgram(folder, program).disable();
    };
    mayWrite = [](const QString& path) { return QFileInfo(path).isWritable(); };
    startDetached = [](const QString& program, const QStringList& arguments) {
        return QProcess::startDetached(program, arguments);
    };
    terminate = [] { QCoreApplication::quit(); };
}

void OldName::moveFolders(const QString& identifier) {
    if (identifier != QLatin1String(Brand::releaseIdentifier)) {
        return;
    }
    for (const QString& kind : {platform::Places::xdgDataHome(), platform::Places::xdgStateHome()}) {
        const QDir home(kind);
        // Once a folder has been moved, the target exists and the remaining names are passed over,
        // so the first name found wins.
        for (const QString& name : names()) {
            const QString target = home.filePath(current());
            const QString old = home.filePath(name);
            // A link counts as something there, whether or not it leads anywhere.
            if (QFileInfo(target).exists() || QFileInfo(target).isSymLink()) {
                continue;
            }
            if (!QFileInfo(old).exists() && !QFileInfo(old).isSymLink()) {
                continue;
            }
            QDir().rename(old, target);
        }
    }
}

bool OldName::moveApp() {
    // Comes before every early return, because a copy that has already been renamed needs its
    // login entry back though it has nothing left to move.
    restoreLogin();
    const QString tree = InstalledBundle::of(executable_, {}).path;
    if (tree.isEmpty()) {
        return false;
    }
    const QFileInfo bundle(tree);
    const QDir folder = bundle.dir();
    // The listing gives names in the exact letter case on disk, which an existence test would not
    // tell apart on a file system that ignores case.
    const QStringList listing = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QString earlier;
    for (const QString& name : names()) {
        const QString file = name + u".app"_s;
        if (bundle.fileName().toLower() == file.toLower() && listing.contains(file)) {
            earlier = name;
            break;
        }
    }
    const QString currentFile = current() + u".app"_s;
    if (earlier.isEmpty() || listing.contains(currentFile)) {
        return false;
    }
    // True for "TAVRO" against "Tavro". On a file system that ignores case the target then seems
    // to exist, being the old tree itself, so the existence test below is skipped.
    const bool caseOnly = earlier.toLower() == current().toLower();
    const QString target = folder.filePath(currentFile);
    if (!caseOnly && (QFileInfo(target).exists() || QFileInfo(target).isSymLink())) {
        return false;
    }
    if (!mayWrite(folder.absolutePath())) {
        return false;
    }
    if (loginEnabled(executable_)) {
        // The moved program reads it as it starts.
        defaults_.set(loginAfterRename, true);
        // Flushed before the entry is removed, so that the record of it comes first.
        defaults_.flush();
        disableLogin(executable_);
    }
    qCInfo(lcShell).noquote() << u"the app moves to "_s + currentFile;
    // After -c and the script, sh takes the next argument as $0, so the old tree is $0 and the
    // numbering starts at the new one.
    const QStringList arguments{u"/bin/sh"_s,
                                u"-c"_s,
                                moverScript(),
                                bundle.absoluteFilePath(),
                                target,
                                QString::number(processId_),
                                caseOnly ? u"1"_s : u"0"_s};
    // In a session of its own, the mover outlives this program's quit and
    // the clean-up of its process groups.
    if (!startDetached(u"setsid"_s, arguments)) {
        // The stored login flag remains, so the next moveApp() writes the entry back.
        return false;
    }
    // The mover waits for this process to end, so quitting is what lets the rename begin.
    terminate();
    return true;
}

// Polls with kill -0, which only tests for the process, up to 200 times 0.1 s, then goes on either
// way. With -T, mv takes the target as the tree's new name and does not move the tree inside an
// existing folder. If no new tree is there afterwards, the old one is started, so a failed rename
// still brings the program back.
QString OldName::moverScript() {
    return u"i=0; "
           "while kill -0 \"$2\" 2>/dev/null && [ \"$i\" -lt 200 ]; do sleep 0.1; i=$((i + 1)); done; "
           "if [ \"$3\" = 1 ] || [ ! -e \"$1\" ]; then mv -T -- \"$0\" \"$1\"; fi; "
           "if [ -d \"$1\" ]; then exec setsid \"$1/Contents/bin/tavro\"; else exec setsid \"$0/Contents/bin/tavro\"; fi"_s;
}

void OldName::restoreLogin() {
    if (!defaults_.flag(loginAfterRename)) {
        return;
    }
    // Cleared first, so the entry is restored once and a user who later switches it off does not
    // find it back at the next launch.
    defaults_.remove(loginAfterRename);
    enableLogin(executable_);
}
