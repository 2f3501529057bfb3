#pragma once

#include "Cuewell/updater/UpdateError.h"
#include "Platform/files/FolderRenames.h"
#include "Platform/result/Result.h"

#include <QString>

// Replaces the "Contents" of an installed bundle by a staged one's, by
// renames on one filesystem, so the bundle folder keeps its path, name and
// permissions. The new tree moves in as ".Contents-new" and is flushed to
// storage; then one exchange of names puts it in place, so "Contents" never
// goes missing, and the old tree is kept as ".Contents-old" for the next
// start to remove (the running program still runs from it). Where the
// filesystem cannot exchange, two renames do it, and a failed second one
// puts the old tree back.
class BundleSwap {
public:
    static QString liveName() { return QStringLiteral("Contents"); }
    static QString incomingName() { return QStringLiteral(".Contents-new"); }
    static QString outgoingName() { return QStringLiteral(".Contents-old"); }

    // Moves newApp's "Contents" into app. However it ends, the folder that
    // holds newApp (its staging folder) is removed; on failure app's
    // "Contents" is the one it was (left alone, or put back) and nothing of
    // the attempt is left in app.
    static platform::Outcome<UpdateError> swap(const QString& app, const QString& newApp,
                                               platform::FolderRenames& renames = platform::FolderRenames::system());

    // Removes what a swap leaves in app (".Contents-old") and what an
    // interrupted one left (".Contents-new"); errors are passed over.
    static void removeLeftovers(const QString& app);
};
