/*
 * Takes an archive through a fixed series of proofs and gives back the path of the unpacked app
 * only when all of them pass. The checksum comes first, so no tool opens an archive whose bytes
 * differ from the record. The listing is judged next, then the archive is unpacked under a size
 * watch, and last the version and signature of the result are compared with the record and the
 * running bundle.
 */
#include "Cuewell/updater/UpdateStaging.h"

#include "Cuewell/updater/BundleSignature.h"
#include "Cuewell/updater/FileDigest.h"
#include "Cuewell/works/FolderWalk.h"
#include "Cuewell/works/SystemTool.h"
#include "Cuewell/works/UnpackedFolder.h"
#include "Cuewell/works/ZipUnpacker.h"
#include "Platform/files/PosixError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>

namespace {

const QString zipinfo = QStringLiteral("/usr/bin/zipinfo");
const QString bsdtar = QStringLiteral("/usr/bin/bsdtar");

// Unpacks the archive into folder, after its listing has been judged.
bool unpack(const QString& zip, const QString& folder) {
    // The listings write nothing to disk, so the totals, names and links are judged before any
    // entry is unpacked. A failed or cut listing refuses the archive, since only part of it could
    // be judged.
    const auto totals = SystemTool::run(zipinfo, {QStringLiteral("-t"), zip}, UpdateStaging::listingTime);
    const auto names = SystemTool::run(zipinfo, {QStringLiteral("-1"), zip}, UpdateStaging::listingTime);
    const auto entries = SystemTool::run(zipinfo, {QStringLiteral("-s"), zip}, UpdateStaging::listingTime);
    if (totals.code != 0 || names.code != 0 || entries.code != 0 || totals.cut || names.cut || entries.cut) {
        return false;
    }
    const std::optional<qint64> total = ZipUnpacker::totalSize(totals.text());
    bool anyLink = false;
    for (const ZipUnpacker::ListedEntry& entry : ZipUnpacker::listedEntries(entries.text())) {
        anyLink = anyLink || entry.link;
    }
    if (!total || UpdateStaging::listingRefuses(names.text().split(u'\n', Qt::SkipEmptyParts), anyLink, *total)) {
        return false;
    }
    // The declared total may be false, so the real size of folder is measured while bsdtar runs.
    // An archive that declares 5000000 bytes may write up to 6048576.
    const auto watched = SystemTool::Limits::watching(
        [&folder, allowed = *total + UpdateStaging::slack] { return FolderWalk::bytesBelow(folder) > allowed; });
    const auto tar = SystemTool::run(
        bsdtar, {QStringLiteral("-xf"), zip, QStringLiteral("-C"), folder, QStringLiteral("--no-same-owner")},
        UpdateStaging::unpackingTime, watched);
    return tar.code == 0 && !tar.cut;
}

// The one "<name>.app" at the top of folder, or none.
std::optional<QString> onlyApp(const QString& folder) {
    const QFileInfoList items =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QStringList apps;
    for (const QFileInfo& item : items) {
        if (item.suffix() == u"app") {
            apps.append(item.absoluteFilePath());
        }
    }
    if (apps.size() != 1) {
        return std::nullopt;
    }
    return apps.first();
}

}  // namespace

bool UpdateStaging::listingRefuses(const QStringList& names, bool anyLink, qint64 declaredTotal) {
    if (anyLink || declaredTotal > sizeLimit || declaredTotal < 0) {
        return true;
    }
    for (const QString& name : names) {
        // Names are compared part by part: a/../b is refused, while a/..b passes.
        if (name.startsWith(u'/') || name.split(u'/').contains(QStringLiteral(".."))) {
            return true;
        }
    }
    return false;
}

platform::Result<QString, UpdateError> UpdateStaging::makeFolderBeside(const QString& bundle) {
    const QString parent = QFileInfo(bundle).absolutePath();
    // mkdtemp replaces the six X characters in place, so pattern must be a writable copy and
    // afterwards holds the real path.
    QByteArray pattern = QFile::encodeName(QDir(parent).filePath(folderPrefix() + QStringLiteral("XXXXXX")));
    // mkdtemp makes the folder with mode 0700.
    if (::mkdtemp(pattern.data()) == nullptr) {
        return UpdateError::system(platform::PosixError::last().description());
    }
    return QFile::decodeName(pattern);
}

platform::Result<QString, UpdateError> UpdateStaging::verifyAndStage(const QString& zip, const QString& sha256,
                                                                     const QString& version, const QString& into,
                                                                     const QList<QByteArray>& keys) {
    const auto digest = FileDigest::sha256(zip);
    if (!digest.ok()) {
        return UpdateError::system(digest.error().message);
    }
    // toHex() gives lowercase digits, so only the record's side is lowered.
    if (QString::fromLatin1(digest.value().toHex()) != sha256.toLower()) {
        return UpdateError::checksum();
    }
    const auto made = makeFolderBeside(into);
    if (!made.ok()) {
        return made.error();
    }
    const QString folder = made.value();
    // From here on each failure must go through refuse, which removes the folder before handing
    // back the error; a plain return would leave it beside the bundle.
    const auto refuse = [&folder](UpdateError error) -> platform::Result<QString, UpdateError> {
        UnpackedFolder::removeTree(folder);
        return error;
    };
    const bool unpacked = unpack(zip, folder);
    const std::optional<QString> app = onlyApp(folder);
    if (!unpacked || !app) {
        return refuse(UpdateError::notUnpacked());
    }
    const QString found = BundleSignature::version(*app);
    // Versions must match as text, so 1.10 does not pass for 1.10.0.
    if (found != version) {
        return refuse(UpdateError::otherVersion(found, version));
    }
    // The running tree sets the standard: if its own signature matches none of the keys, no
    // archive is accepted.
    const std::optional<QString> running = BundleSignature::teamID(into, keys);
    if (!running) {
        return refuse(UpdateError::otherDeveloper());
    }
    const std::optional<QString> incoming = BundleSignature::teamID(*app, keys);
    if (!incoming || *incoming != *running) {
        return refuse(UpdateError::otherDeveloper());
    }
    return *app;
}
