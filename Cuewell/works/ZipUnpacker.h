#pragma once

#include "Platform/result/Result.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>
#include <variant>

// The four ways an archive is refused.
enum class ZipRefusal {
    locked,
    broken,
    huge,
    empty
};

// What unpacking an archive gave.
struct UnpackedArchive {
    // <parent>/<UUID>/<archive name without extension>
    QString folder;
    // The documents in folder, newest first, at most documentLimit.
    QStringList files;
    // Counted entries of the archive that are not among files.
    int others = 0;
    bool operator==(const UnpackedArchive&) const = default;
};

// A refusal, or the reason the destination folder could not be made.
using UnpackError = std::variant<ZipRefusal, platform::Failure>;

// Unpacks a zip archive with the system's tools (Info-ZIP's zipinfo and
// unzip, and bsdtar for names written in the DOS Turkish code page) into a
// fresh private folder of its own, refusing archives that are locked,
// damaged, too large or without documents. It makes no symbolic link, does
// not write a file too large to be listed, and watches what it writes
// against what the archive declares, so an archive that lies about its
// sizes is ended as too large. A refused archive leaves nothing behind.
// Blocks while the tools run: call it off the GUI thread.
class ZipUnpacker {
public:
    // Refused at these values and above.
    static constexpr qint64 sizeLimit = 2'000'000'000;
    static constexpr int entryLimit = 20'000;
    static constexpr int documentLimit = 1'500;

    // Bytes written beyond the sizes the archive declares for what is
    // unpacked; more means it lies about them, and unpacking ends there.
    static constexpr qint64 slack = 1024 * 1024;

    static constexpr std::chrono::seconds listingTime{60};
    static constexpr std::chrono::minutes unpackingTime{10};

    // The tools, by fixed path.
    struct Tools {
        QString zipinfo = QStringLiteral("/usr/bin/zipinfo");
        QString unzip = QStringLiteral("/usr/bin/unzip");
        QString bsdtar = QStringLiteral("/usr/bin/bsdtar");
    };

    ZipUnpacker() = default;
    explicit ZipUnpacker(Tools tools) : tools_(std::move(tools)) {}

    platform::Result<UnpackedArchive, UnpackError> unpack(const QString& archive, const QString& parent) const;

    // The total uncompressed size a "zipinfo -t" totals line names; none
    // when the line names no number there.
    static std::optional<qint64> totalSize(const QString& totals);
    // The entries of a "zipinfo -1" listing that count: not folders, not
    // under "__MACOSX/" and not ".DS_Store" files.
    static int countedEntries(const QString& listing);
    // One entry of a "zipinfo -s" listing.
    struct ListedEntry {
        QString name;
        // The uncompressed size the archive declares.
        qint64 size = 0;
        // A symbolic link (its permissions begin with "l").
        bool link = false;
        bool operator==(const ListedEntry&) const = default;
    };
    static QList<ListedEntry> listedEntries(const QString& listing);
    // Whether a "zipinfo -s" listing marks an entry as encrypted (its type
    // letter, "t" or "b", in upper case).
    static bool anyEncrypted(const QString& listing);

    // A name as a pattern of unzip's that matches only itself: its wildcard
    // characters, and a dash that would read as an option, are escaped.
    static QString literalPattern(const QString& name);

    // Creates path and every missing folder above it with mode 0700.
    static platform::Outcome<> makePrivateFolders(const QString& path);

private:
    Tools tools_;
};
