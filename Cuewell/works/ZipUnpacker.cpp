#include "Cuewell/works/ZipUnpacker.h"

#include "Cuewell/works/Files.h"
#include "Cuewell/works/FolderWalk.h"
#include "Cuewell/works/SystemTool.h"
#include "Cuewell/works/UnpackedFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace {

// unzip's statuses for an archive it could not decrypt.
constexpr int badPassword = 82;
constexpr int noPassword = 5;
// Statuses from this one up are errors, below it at most warnings.
constexpr int firstError = 2;
// unzip's status when no entry is left to unpack.
constexpr int noneMatched = 11;

bool isUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(bytes);
    return !decoder.hasError();
}

}  // namespace

QString ZipUnpacker::literalPattern(const QString& name) {
    QString pattern;
    for (const QChar character : name) {
        if (character == u'*' || character == u'?' || character == u'[' || character == u']' || character == u'\\' ||
            (pattern.isEmpty() && character == u'-')) {
            pattern += u'\\';
        }
        pattern += character;
    }
    return pattern;
}

std::optional<qint64> ZipUnpacker::totalSize(const QString& totals) {
    const qsizetype end = totals.indexOf(QLatin1String(" bytes uncompressed"));
    const QStringList pieces = (end < 0 ? totals : totals.left(end)).split(u' ', Qt::SkipEmptyParts);
    if (pieces.isEmpty()) {
        return std::nullopt;
    }
    bool ok = false;
    const qint64 size = pieces.constLast().toLongLong(&ok);
    return ok ? std::optional<qint64>(size) : std::nullopt;
}

int ZipUnpacker::countedEntries(const QString& listing) {
    int counted = 0;
    for (const QString& entry : listing.split(u'\n', Qt::SkipEmptyParts)) {
        if (!entry.endsWith(u'/') && !entry.startsWith(QLatin1String("__MACOSX/")) &&
            !entry.endsWith(QLatin1String(".DS_Store"))) {
            ++counted;
        }
    }
    return counted;
}

QList<ZipUnpacker::ListedEntry> ZipUnpacker::listedEntries(const QString& listing) {
    // "-rw-r--r--  3.0 unx  6 tx stor 26-Dec-18 09:02 name": the type letter
    // of the permissions, the declared size, and the name after the time.
    static const QRegularExpression line(
        QStringLiteral("^(\\S)\\S*\\h+\\d+\\.\\d+\\h+\\S+\\h+(\\d+)\\h+\\S+\\h+\\S+\\h+\\S+\\h+\\S+ (.+)$"),
        QRegularExpression::MultilineOption);
    QList<ListedEntry> entries;
    for (auto it = line.globalMatch(listing); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        entries.append({match.captured(3), match.captured(2).toLongLong(), match.captured(1) == u"l"});
    }
    return entries;
}

bool ZipUnpacker::anyEncrypted(const QString& listing) {
    // An entry line reads "-rw-r--r--  3.0 unx  6 TX stor 26-Dec-18 09:02
    // name"; the header and totals lines have no such field in fifth place.
    static const QRegularExpression encryptedEntry(
        QStringLiteral("^\\S+\\h+\\d+\\.\\d+\\h+\\S+\\h+\\d+\\h+[TB][xXlL-]\\h"), QRegularExpression::MultilineOption);
    return encryptedEntry.match(listing).hasMatch();
}

platform::Outcome<> ZipUnpacker::makePrivateFolders(const QString& path) {
    const QString clean = QDir::cleanPath(path);
    QStringList missing;
    QString folder = clean;
    while (!folder.isEmpty() && !QFileInfo(folder).isDir()) {
        if (QFileInfo::exists(folder) || QFileInfo(folder).isSymLink()) {
            return platform::fail(QStringLiteral("%1 exists but is not a folder.").arg(folder));
        }
        missing.prepend(folder);
        const QString above = QFileInfo(folder).path();
        if (above == folder) {
            break;
        }
        folder = above;
    }
    for (const QString& each : missing) {
        if (::mkdir(QFile::encodeName(each).constData(), 0700) != 0 && errno != EEXIST) {
            return platform::fail(QStringLiteral("Couldn't create the folder %1: %2.")
                                      .arg(each, QString::fromLocal8Bit(std::strerror(errno))));
        }
    }
    return {};
}

platform::Result<UnpackedArchive, UnpackError> ZipUnpacker::unpack(const QString& archive,
                                                                   const QString& parent) const {
    const auto totals = SystemTool::run(tools_.zipinfo, {QStringLiteral("-t"), archive}, listingTime);
    const auto listing = SystemTool::run(tools_.zipinfo, {QStringLiteral("-1"), archive}, listingTime);
    // unzip's check of a password is one byte of the entry's header, so an
    // empty password passes it for about one encrypted archive in 256 and
    // unzip writes out undecryptable bytes; the listing tells for certain.
    const auto entries = SystemTool::run(tools_.zipinfo, {QStringLiteral("-s"), archive}, listingTime);
    // An archive without a single entry is a valid zip file that zipinfo
    // only warns about: it has no documents rather than being damaged.
    if (totals.code == 1 && totals.text().startsWith(QLatin1String("Empty zipfile"))) {
        return UnpackError{ZipRefusal::empty};
    }
    // A listing longer than the output limit names more than any archive
    // that is accepted could hold.
    if (totals.cut || listing.cut || entries.cut) {
        return UnpackError{ZipRefusal::huge};
    }
    if (totals.code != 0 || listing.code != 0 || entries.code != 0) {
        return UnpackError{ZipRefusal::broken};
    }
    if (anyEncrypted(entries.text())) {
        return UnpackError{ZipRefusal::locked};
    }
    const auto size = totalSize(totals.text());
    const int counted = countedEntries(listing.text());
    if ((size && *size >= sizeLimit) || counted >= entryLimit) {
        return UnpackError{ZipRefusal::huge};
    }

    // Links are never made, and a file too large to be listed as a document
    // is not written only to be passed over; both count among the others.
    // What is written may not outgrow what the kept entries declare.
    QStringList leftOut;
    qint64 leftOutBytes = 0;
    bool documentTooLarge = false;
    for (const ListedEntry& entry : listedEntries(entries.text())) {
        const bool tooLarge = entry.size >= FolderScan::sizeLimit;
        if (entry.link || tooLarge) {
            leftOut << literalPattern(entry.name);
            leftOutBytes += entry.size;
            documentTooLarge = documentTooLarge ||
                               (tooLarge && !entry.link && Files::kinds().contains(FolderScan::kindOf(entry.name)));
        }
    }
    const qint64 declared = size ? std::max<qint64>(*size - leftOutBytes, 0) : sizeLimit;

    const QString unit = QDir::cleanPath(parent) + u'/' + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    QString name = QFileInfo(archive).completeBaseName();
    // A name that would leave the folder of this unpack is not used as one.
    if (name.isEmpty() || name == u"." || name == u"..") {
        name = QStringLiteral("Archive");
    }
    const QString destination = unit + u'/' + name;
    // The folder of one unpack goes as a whole when the unpack fails.
    const auto drop = [&unit] { UnpackedFolder::removeTree(unit); };
    if (auto made = makePrivateFolders(destination); !made.ok()) {
        drop();
        return UnpackError{made.error()};
    }

    // An empty password: an encrypted entry the listing missed fails at
    // once instead of waiting for someone to type one.
    const auto watched = SystemTool::Limits::watching(
        [&destination, allowed = declared + slack] { return FolderWalk::bytesBelow(destination) > allowed; });
    QStringList arguments{QStringLiteral("-P"), QString(), QStringLiteral("-qq"), QStringLiteral("-o"), archive};
    if (!leftOut.isEmpty()) {
        arguments << QStringLiteral("-x") << leftOut;
    }
    arguments << QStringLiteral("-d") << destination;
    const auto unzip = SystemTool::run(tools_.unzip, arguments, unpackingTime, watched);
    if (unzip.cut) {
        drop();
        return UnpackError{ZipRefusal::huge};
    }
    if (unzip.code == badPassword || unzip.code == noPassword) {
        drop();
        return UnpackError{ZipRefusal::locked};
    }
    // Names without the Unicode flag are read in the DOS Turkish code page
    // by bsdtar. unzip writes such names as they are, bytes that are not
    // UTF-8 and that no one could open by name, so they also go to bsdtar.
    const bool rawNames = !isUtf8(listing.said);
    if (unzip.timedOut) {
        drop();
        return UnpackError{ZipRefusal::broken};
    }
    // Every entry left out: unzip finds none of the rest to unpack.
    const bool allLeftOut = unzip.code == noneMatched && !leftOut.isEmpty();
    const int status = allLeftOut ? 0 : unzip.code;
    if (status >= firstError || rawNames) {
        UnpackedFolder::removeTree(destination);
        if (auto made = makePrivateFolders(destination); !made.ok()) {
            drop();
            return UnpackError{made.error()};
        }
        QStringList tarArguments{QStringLiteral("-xf"),       archive,
                                 QStringLiteral("--options"), QStringLiteral("zip:hdrcharset=CP857"),
                                 QStringLiteral("-C"),        destination};
        for (const QString& pattern : leftOut) {
            tarArguments << QStringLiteral("--exclude") << pattern;
        }
        const auto tar = SystemTool::run(tools_.bsdtar, tarArguments, unpackingTime, watched);
        if (tar.cut) {
            drop();
            return UnpackError{ZipRefusal::huge};
        }
        if (tar.timedOut) {
            drop();
            return UnpackError{ZipRefusal::broken};
        }
    }
    // Whatever a tool made as a link despite the list (a name the listing
    // prints otherwise than the tool matches it) goes before anyone looks.
    FolderWalk::removeLinks(destination);

    const QStringList documents = Files::inside(destination, documentLimit);
    if (!documents.isEmpty()) {
        return UnpackedArchive{destination, documents, std::max(0, counted - int(documents.size()))};
    }
    drop();
    if (documentTooLarge) {
        return UnpackError{ZipRefusal::huge};
    }
    return UnpackError{status < firstError || counted == 0 ? ZipRefusal::empty : ZipRefusal::broken};
}
