/*
 * Gathers the document import behind one set of static calls. Most of them pass straight on to the
 * class that does the work; what is decided here is the accepted kinds, the wording of unpack
 * errors, which files count as workbooks, and the newest-first order of a folder's documents.
 */
#include "Cuewell/works/Files.h"

#include "Cuewell/works/NameSearch.h"
#include "Cuewell/works/UnpackedFolder.h"
#include "Cuewell/works/UsualPlaces.h"
#include "Cuewell/works/WorkbookText.h"
#include "Cuewell/works/WorksLogging.h"

#include <QFileInfo>

#include <algorithm>

const QSet<QString>& Files::kinds() {
    // Built once on the first call, and C++ makes that initialisation safe between threads.
    // Callers share this one set by reference.
    static const QSet<QString> accepted{
        QStringLiteral("pdf"),  QStringLiteral("docx"), QStringLiteral("doc"),  QStringLiteral("rtf"),
        QStringLiteral("rtfd"), QStringLiteral("odt"),  QStringLiteral("html"), QStringLiteral("htm"),
        QStringLiteral("pptx"), QStringLiteral("xlsx"), QStringLiteral("txt"),  QStringLiteral("md"),
        QStringLiteral("csv"),  QStringLiteral("tsv"),  QStringLiteral("json"),
    };
    return accepted;
}

QString Files::unpacked() {
    return UnpackedFolder::location();
}

platform::Result<Files::Unpacked, UnpackError> Files::unpack(const QString& archive, const QString& parent) {
    return ZipUnpacker().unpack(archive, parent);
}

QString Files::reason(const UnpackError& error) {
    // An error that holds anything but a Zip refusal gets the general wording.
    const auto* refusal = std::get_if<Zip>(&error);
    if (refusal == nullptr) {
        return QStringLiteral("can't be opened");
    }
    switch (*refusal) {
    case Zip::locked:
        return QStringLiteral("has a password. Open it first, then add what is in it");
    case Zip::broken:
        return QStringLiteral("can't be opened");
    case Zip::huge:
        return QStringLiteral("is too large. Open it and add what you need");
    case Zip::empty:
        return QStringLiteral("has no documents in it");
    }
    // Reached only by a value outside the enumerators above. The switch has no default, so a
    // compiler can warn when a new one is not handled.
    return QStringLiteral("can't be opened");
}

QString Files::trouble(const QString& archive, const UnpackError& error) {
    // For "/x/notes.zip" and Zip::empty this gives "notes.zip has no documents in it."
    return QFileInfo(archive).fileName() + u' ' + reason(error) + u'.';
}

void Files::tidy(const QStringList& keeping, const QString& folder) {
    UnpackedFolder::tidy(keeping, folder);
}

std::optional<QStringList> Files::read(const QString& path) {
    // Slide decks are read by the talks, above the works: the shell's hook
    // gives their pages.
    if (FolderScan::kindOf(QFileInfo(path).fileName()) == u"xlsx") {
        // An unreadable workbook comes back as an empty list, which differs from the nullopt
        // below: that one tells the caller to read the file its own way.
        return sheets(path);
    }
    return std::nullopt;
}

QStringList Files::sheets(const QString& path) {
    auto pages = WorkbookText::pages(path);
    if (!pages.ok()) {
        // The cause goes to the log alone; the caller sees just an empty list.
        qCInfo(lcWorks).noquote() << QStringLiteral("files: ") + pages.error().message;
        return {};
    }
    return pages.value();
}

QList<Files::Entry> Files::scan(const QString& folder, const QSet<QString>& kinds, FolderScan::Deadline until) {
    return FolderScan::scan(folder, kinds, until);
}

QStringList Files::inside(const QString& folder, int limit) {
    QList<Entry> entries = FolderScan::scan(folder, kinds(), std::nullopt);
    // Sorting comes before the cut, so the limit drops the oldest files. Documents with equal
    // times keep the order of the scan.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& left, const Entry& right) { return left.modified > right.modified; });
    QStringList newest;
    for (const Entry& entry : entries) {
        if (newest.size() >= limit) {
            break;
        }
        newest.append(entry.path);
    }
    return newest;
}

QStringList Files::places() {
    return UsualPlaces::list();
}

QString Files::plain(const QString& text) {
    return NameSearch::plain(text);
}

QStringList Files::matching(const QString& request, const QStringList& folders, int limit) {
    return NameSearch::matching(request, folders, limit);
}
