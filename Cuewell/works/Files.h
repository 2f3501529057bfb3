#pragma once

#include "Cuewell/works/FolderScan.h"
#include "Cuewell/works/ZipUnpacker.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// The document import of the works: unpacking zip archives into a private
// folder, reading workbooks as text, scanning folders and the user's usual
// places for documents, and ranking documents by the words of a request in
// their paths. Static operations only; everything may run on any thread and
// most of it blocks on the disk or on child processes, so callers run it off
// the GUI thread.
class Files {
public:
    Files() = delete;

    using Zip = ZipRefusal;
    using Unpacked = UnpackedArchive;
    using Entry = ScanEntry;

    // Documents of a listed folder handed out at most.
    static constexpr int listLimit = 1'500;

    // The document kinds the works accept, as lower-case extensions.
    static const QSet<QString>& kinds();

    // Archives ------------------------------------------------------------

    // The private folder of unpacked archives; reading it creates nothing.
    static QString unpacked();
    // Unpacks a zip archive into a new folder of its own below parent.
    static platform::Result<Unpacked, UnpackError> unpack(const QString& archive, const QString& parent);
    // The reason an archive was refused, as the end of a sentence that
    // begins with the archive's name ("has no documents in it").
    static QString reason(const UnpackError& error);
    // What the user sees: "<archive file name> <reason>."
    static QString trouble(const QString& archive, const UnpackError& error);
    // Removes every folder of unpacked archives that no kept path lies in.
    static void tidy(const QStringList& keeping, const QString& folder);

    // Reading --------------------------------------------------------------

    // The pages of an XLSX workbook (one per sheet); none for every other
    // kind, which the caller reads its own way (slide decks are read by the
    // talks).
    static std::optional<QStringList> read(const QString& path);
    // The pages of an XLSX workbook; none when it cannot be read.
    static QStringList sheets(const QString& path);

    // Finding ----------------------------------------------------------------

    static QList<Entry> scan(const QString& folder, const QSet<QString>& kinds, FolderScan::Deadline until);
    // At most limit documents of kinds() anywhere below folder, newest first.
    static QStringList inside(const QString& folder, int limit);
    // The folders to search when the user names none.
    static QStringList places();
    // Text folded for comparing names (Turkish letters, accents, case and
    // punctuation alike).
    static QString plain(const QString& text);
    // At most limit documents below folders, best match of the request first.
    static QStringList matching(const QString& request, const QStringList& folders, int limit);
};
