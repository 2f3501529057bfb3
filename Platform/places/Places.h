#pragma once

#include "Platform/result/Result.h"

#include <QString>

namespace platform {

// Where the product keeps its files, following the XDG base directories.
// Every folder below ends in the product folder ("Tavro", or the name a
// development build chooses), and is created with mode 0700 on first use.
class Places {
public:
    static QString productFolder();
    static void setProductFolder(const QString& name);

    static QString userHome();

    // From now on the data, state, cache and config base directories are
    // the folders "data", "state", "cache" and "config" inside root (an
    // empty root goes back to the XDG ones). The built-in test harness runs
    // in a home of its own this way, away from the user's files; child
    // processes keep the environment they were given.
    static void redirectBases(const QString& root);

    // Base directories without the product folder.
    static QString xdgDataHome();
    static QString xdgStateHome();
    static QString xdgCacheHome();
    static QString xdgConfigHome();

    // The product's own folders (created on demand).
    static Result<QString> data();
    static Result<QString> state();
    static Result<QString> cache();
    static Result<QString> config();

    // The private folder the temporary folders are made in: the product
    // folder in the user's runtime folder when that is the user's own, else
    // "tmp" in the product's cache folder (created 0700).
    static Result<QString> privateTempBase();

    // A fresh private folder (mode 0700, random name beginning with prefix)
    // under the user's runtime folder, else under the product's cache
    // folder; never a fixed name in the shared /tmp.
    static Result<QString> makePrivateTempDir(const QString& prefix);

    // Creates path and its parents, the last one with mode 0700.
    static Result<QString> ensurePrivateDir(const QString& path);
};

}  // namespace platform
