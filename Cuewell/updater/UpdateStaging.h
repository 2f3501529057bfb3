#pragma once

#include "Cuewell/updater/UpdateError.h"
#include "Platform/result/Result.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <chrono>

// Proves a downloaded release archive and stages the tree it holds beside
// the running bundle, where it waits to be installed. Blocks while it
// hashes and unpacks: call it off the GUI thread. Touches no updater state.
class UpdateStaging {
public:
    // A declared unpacked size above this is refused.
    static constexpr qint64 sizeLimit = qint64(2) * 1024 * 1024 * 1024;
    // Bytes written beyond what the archive declares: more means it lies
    // about its sizes, and unpacking ends there.
    static constexpr qint64 slack = 1024 * 1024;
    static constexpr std::chrono::seconds listingTime{60};
    static constexpr std::chrono::minutes unpackingTime{10};
    // Staging folders start with this, beside the bundle.
    static QString folderPrefix() { return QStringLiteral(".tavro-update-"); }

    // The archive's SHA-256 must be sha256 (in either letter case); then it
    // is unpacked into a new staging folder beside `into` (the running
    // bundle); it must hold exactly one "<name>.app" of the record's
    // version; and both the running and the new tree must be signed by the
    // same one of `keys` (BundleSignature::teamID). Gives the staged
    // bundle's path. A failure leaves no staging folder behind.
    static platform::Result<QString, UpdateError> verifyAndStage(const QString& zip, const QString& sha256,
                                                                 const QString& version, const QString& into,
                                                                 const QList<QByteArray>& keys);

    // A new private (0700) folder "<folderPrefix>XXXXXX" beside the bundle,
    // on the same filesystem.
    static platform::Result<QString, UpdateError> makeFolderBeside(const QString& bundle);

    // Whether an archive's listing refuses it: an absolute name, a ".."
    // part, a link, or a declared total over sizeLimit.
    static bool listingRefuses(const QStringList& names, bool anyLink, qint64 declaredTotal);
};
