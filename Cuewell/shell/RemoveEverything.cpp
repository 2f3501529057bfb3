/*
 * Erases the user's data in a fixed order: stored keys, then settings, then folders. Each step
 * adds a sentence to one list when it fails and the next step runs regardless, so the returned
 * list is the full account of what is left.
 */
#include "Cuewell/shell/RemoveEverything.h"

#include "Cuewell/ai/Connections.h"
#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/ai/Provider.h"
#include "Cuewell/shell/ShellLogging.h"
#include "Cuewell/shell/ShellTexts.h"
#include "Platform/defaults/Defaults.h"
#include "Platform/keychain/KeyStore.h"
#include "Platform/log/AppLog.h"
#include "Platform/places/Places.h"

#include <QDir>
#include <QFileInfo>

QStringList RemoveEverything::folders() {
    const QString product = platform::Places::productFolder();
    return {platform::Places::xdgDataHome() + u'/' + product, platform::Places::xdgStateHome() + u'/' + product,
            platform::Places::xdgCacheHome() + u'/' + product};
}

// The folder list is taken by value because the coroutine uses it after suspending; the settings
// are held by reference and must live until the task ends.
QCoro::Task<QStringList> RemoveEverything::run(platform::Defaults& defaults, QStringList folders) {
    QStringList left;
    for (const Provider provider : Provider::allCases()) {
        const platform::Outcome<> removed = co_await Connections::setKey(provider, std::nullopt);
        if (!removed.ok()) {
            left.append(shelltexts::keyNotRemoved(provider.rawValue()) + removed.error().message);
        }
    }
    const QString voiceAccount = QStringLiteral("elevenlabs");
    const auto voice = co_await platform::KeyStore::shared().remove(PrompterHost::keychainService, voiceAccount);
    if (!voice.ok()) {
        left.append(shelltexts::keyNotRemoved(voiceAccount) + voice.error().message);
    }
    // Logged at this point because the log folder is among those usually removed below; later
    // problems are only returned.
    for (const QString& problem : left) {
        qCWarning(lcShell).noquote() << problem;
    }
    // The log folder goes below; what was written so far must be on disk
    // before, or a late write would find no folder.
    AppLog::flush();

    const QString settingsFile = defaults.filePath();
    if (!defaults.wipe()) {
        left.append(shelltexts::settingsNotRemoved(settingsFile));
    }
    for (const QString& folder : folders) {
        // What counts is whether the folder is still there, not how the removal went, so one that
        // never existed is no problem.
        QDir(folder).removeRecursively();
        if (QFileInfo::exists(folder)) {
            left.append(shelltexts::folderNotRemoved(folder));
        }
    }
    co_return left;
}
