#include "Cuewell/updater/BundleSwap.h"

#include "Cuewell/works/UnpackedFolder.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace {

UpdateError notReplaced(const platform::PosixError& error) {
    return UpdateError::notReplaced(error.description());
}

bool exchangeUnavailable(const platform::PosixError& error) {
    return error.number == EINVAL || error.number == ENOSYS;
}

}  // namespace

void BundleSwap::removeLeftovers(const QString& app) {
    const QDir bundle(app);
    UnpackedFolder::removeTree(bundle.filePath(outgoingName()));
    UnpackedFolder::removeTree(bundle.filePath(incomingName()));
}

platform::Outcome<UpdateError> BundleSwap::swap(const QString& app, const QString& newApp,
                                                platform::FolderRenames& renames) {
    const QDir bundle(app);
    const QString contents = bundle.filePath(liveName());
    const QString incoming = bundle.filePath(incomingName());
    const QString outgoing = bundle.filePath(outgoingName());
    const QString staging = QFileInfo(newApp).absolutePath();
    // A failed swap leaves nothing of the attempt: the staged tree, wherever
    // it got to, goes with its staging folder.
    const auto failed = [&](const platform::PosixError& error) -> platform::Outcome<UpdateError> {
        UnpackedFolder::removeTree(incoming);
        UnpackedFolder::removeTree(staging);
        return notReplaced(error);
    };
    removeLeftovers(app);
    if (const auto moved = renames.move(QDir(newApp).filePath(liveName()), incoming); !moved.ok()) {
        return failed(moved.error());
    }
    if (const auto synced = renames.syncFilesystem(incoming); !synced.ok()) {
        return failed(synced.error());
    }
    const auto exchanged = renames.exchange(incoming, contents);
    if (exchanged.ok()) {
        // The old tree now has the incoming name; it keeps the outgoing one
        // until the next start removes it. Either name is removed then.
        (void)renames.move(incoming, outgoing);
    } else if (!exchangeUnavailable(exchanged.error())) {
        return failed(exchanged.error());
    } else {
        if (const auto out = renames.move(contents, outgoing); !out.ok()) {
            return failed(out.error());
        }
        if (const auto in = renames.move(incoming, contents); !in.ok()) {
            (void)renames.move(outgoing, contents);
            return failed(in.error());
        }
    }
    UnpackedFolder::removeTree(staging);
    // The exchange is written to storage before the restart relies on it; a
    // failure here changes nothing the running program can mend.
    (void)renames.syncFolder(app);
    return {};
}
