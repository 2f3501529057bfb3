/*
 * Turns one presentation into a PDF by running the converter as a sandboxed child process in a new
 * folder that holds its profile, temporary files and result. pdf() checks the tools, makes the
 * folder, lists what the sandbox may see, starts the child, waits, and ends the whole process
 * group before it looks for the PDF. When the child cannot start or leaves no PDF, the folder is
 * removed again. tidy() clears the folders that are no longer needed, and both find the common
 * place through folder().
 */
#include "Cuewell/talks/LibreOffice.h"

#include "Cuewell/talks/TalksLogging.h"
#include "Platform/files/DirectoryHandle.h"
#include "Platform/places/Places.h"
#include "Platform/process/GroupChild.h"
#include "Platform/process/PipeDrain.h"
#include "Platform/process/Sandbox.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QUuid>

#include <algorithm>
#include <csignal>
#include <sys/stat.h>

namespace {

// The user's own fonts, put back so the slides are set as on the user's
// screen.
QList<platform::Sandbox::Binding> fontFolders(const QString& home) {
    QList<platform::Sandbox::Binding> folders;
    const QString data = qEnvironmentVariable("XDG_DATA_HOME", home + QStringLiteral("/.local/share"));
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME", home + QStringLiteral("/.config"));
    for (const QString& folder :
         {home + QStringLiteral("/.fonts"), data + QStringLiteral("/fonts"), config + QStringLiteral("/fontconfig")}) {
        // A folder that does not exist is left out, so a binding names a real folder. isDir()
        // follows symbolic links, so a linked font folder counts.
        if (QFileInfo(folder).isDir()) {
            folders.append({folder, {}});
        }
    }
    return folders;
}

// The added slash keeps a folder from matching a longer name: /a/b1 holds /a/b1/x.pdf but not
// /a/b12/x.pdf. This compares text only, so both paths must be clean and absolute.
bool inside(const QString& path, const QString& folder) {
    return path.startsWith(folder + u'/');
}

}  // namespace

platform::Result<QString> LibreOffice::folder() {
    const platform::Result<QString> cache = platform::Places::cache();
    if (!cache) {
        return cache.error();
    }
    return platform::Places::ensurePrivateDir(*cache + QStringLiteral("/deck-pictures"));
}

std::optional<QString> LibreOffice::pdf(const QString& file) {
    return pdf(file, Run{});
}

std::optional<QString> LibreOffice::pdf(const QString& file, const Run& run) {
    if (!QFileInfo(run.program).isExecutable()) {
        return std::nullopt;
    }
    const std::optional<QString> bubblewrap = platform::Sandbox::program();
    if (!bubblewrap) {
        qCInfo(lcTalks) << "deck: no conversion without bubblewrap, which keeps the presentation away from the "
                           "network and the user's files";
        return std::nullopt;
    }
    // Empty when the file does not exist. With symbolic links resolved, one path serves for the
    // sandbox binding, the program's argument and the name of the PDF looked for at the end.
    const QString input = QFileInfo(file).canonicalFilePath();
    const platform::Result<QString> base = folder();
    if (input.isEmpty() || !base) {
        return std::nullopt;
    }
    const QString out = *base + u'/' + QUuid::createUuid().toString(QUuid::WithoutBraces);
    // mkdir() fails on a path that exists, so two conversions never share a folder, and it sets
    // the mode at creation, which leaves no moment with wider rights.
    if (::mkdir(QFile::encodeName(out).constData(), 0700) != 0 || !QDir().mkdir(out + QStringLiteral("/tmp"))) {
        return std::nullopt;
    }
    platform::Result<platform::DirectoryHandle, platform::PosixError> opened = platform::DirectoryHandle::open(out);
    if (!opened) {
        QDir(out).removeRecursively();
        return std::nullopt;
    }

    const QString home = platform::Places::userHome();
    platform::Sandbox::Plan plan;
    plan.home = home;
    plan.runtimeFolder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    plan.readable = fontFolders(home);
    plan.readable.append({input, {}});
    // A copy taken before the install paths are added: the hidden folders are worked out from the
    // home, the runtime folder, the fonts and the input, and the result then goes into the search
    // for the program's own paths.
    const platform::Sandbox::Plan hiding = plan;
    plan.readable.append(platform::Sandbox::installPaths(run.program, platform::Sandbox::hiddenFolders(hiding),
                                                         QStringLiteral("/usr/bin:/bin")));
    plan.workingFolder = out;
    plan.offline = true;
    // The profile lives in the conversion folder, which also keeps the job
    // away from a LibreOffice the user has open.
    const QString profile = QUrl::fromLocalFile(out + QStringLiteral("/profile")).toString(QUrl::FullyEncoded);
    const QStringList arguments{QStringLiteral("-env:UserInstallation=") + profile,
                                QStringLiteral("--headless"),
                                QStringLiteral("--convert-to"),
                                QStringLiteral("pdf"),
                                QStringLiteral("--outdir"),
                                out,
                                input};
    const QMap<QString, QString> environment{
        {QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin")},
        {QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8")},
        {QStringLiteral("HOME"), home},
        {QStringLiteral("TMPDIR"), out + QStringLiteral("/tmp")},
    };
    const auto child = platform::GroupChild::spawn(
        *bubblewrap, platform::Sandbox::arguments(plan, run.program, arguments), environment, opened.value());
    if (!child) {
        qCInfo(lcTalks).noquote() << "deck: LibreOffice did not start:" << child.error().description();
        QDir(out).removeRecursively();
        return std::nullopt;
    }
    // What it says goes nowhere.
    const auto discard = [](QByteArrayView) {};
    // Both pipes are read even though the text is dropped: left unread, a full pipe would block
    // the program in its next write.
    const std::shared_ptr<platform::PipeDrain> drain =
        platform::PipeDrain::start({{child->outputFd, discard}, {child->errorFd, discard}});
    const pid_t pid = child->pid;
    if (!platform::waitUntilExited(pid, run.limit)) {
        qCInfo(lcTalks) << "deck: LibreOffice ran past its limit of" << run.limit.count() << "ms and is ended";
        // Everything inside the sandbox is asked, then made, to end; the
        // sandbox then ends by itself and takes its own processes with it.
        platform::signalOthersInGroup(pid, SIGTERM);
        // Each stage waits the grace again. With the defaults SIGTERM goes out at 90 s, SIGKILL to
        // the others at 92 s, and SIGKILL to the whole group at 94 s; the last wait needs no limit
        // because that signal cannot be ignored.
        if (!platform::waitUntilExited(pid, run.grace)) {
            platform::signalOthersInGroup(pid, SIGKILL);
            if (!platform::waitUntilExited(pid, run.grace)) {
                platform::signalGroup(pid, SIGKILL);
            }
            platform::waitUntilExited(pid);
        }
    }
    // Needed after a normal exit too, for processes the program left in its group. The status is
    // collected last, because an uncollected child keeps its number and the group signal cannot
    // reach an unrelated group.
    platform::endGroupAndWait(pid);
    platform::reapStatus(pid);

    QDir(out + QStringLiteral("/profile")).removeRecursively();
    QDir(out + QStringLiteral("/tmp")).removeRecursively();
    // Only the last suffix is replaced: talk.v2.pptx gives talk.v2.pdf.
    const QString made = out + u'/' + QFileInfo(input).completeBaseName() + QStringLiteral(".pdf");
    if (QFileInfo(made).isFile()) {
        return made;
    }
    QDir(out).removeRecursively();
    return std::nullopt;
}

void LibreOffice::tidy(const QStringList& keep) {
    const platform::Result<QString> base = folder();
    if (!base) {
        return;
    }
    const QDir conversions(*base);
    for (const QString& name : conversions.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString path = conversions.filePath(name);
        // The kept paths are cleaned first because inside() compares text. An empty list removes
        // every conversion folder.
        const bool kept = std::any_of(keep.cbegin(), keep.cend(),
                                      [&](const QString& file) { return inside(QDir::cleanPath(file), path); });
        if (!kept) {
            QDir(path).removeRecursively();
        }
    }
}
