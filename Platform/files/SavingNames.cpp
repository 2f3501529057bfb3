/*
 * Makes the temporary names for saving and later finds and deletes files that still carry them.
 * savingNameBeside and isSavingName must agree on the marker and the digits, or leftovers would no
 * longer be recognized. The cleanup reads and deletes through one folder handle, so both happen in
 * the same folder even if its path changes.
 */
#include "Platform/files/SavingNames.h"

#include "Platform/files/DirectoryHandle.h"
#include "Platform/files/FolderEntries.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <algorithm>

#include <unistd.h>

namespace platform {
namespace {

const QString marker = QStringLiteral(".saving-");
constexpr qsizetype digits = 32;

bool isLowerHex(QChar character) {
    return (character >= u'0' && character <= u'9') || (character >= u'a' && character <= u'f');
}

// Whether `name` is the target's name, the marker, the digits and one of
// the endings.
bool isSavingName(const QString& name, const QString& targetName, const QStringList& endings) {
    const QString start = targetName + marker;
    // For "notes.txt" the start has 17 characters, so a name shorter than 49 cannot match.
    if (!name.startsWith(start) || name.size() < start.size() + digits) {
        return false;
    }
    const QStringView random = QStringView(name).mid(start.size(), digits);
    if (!std::all_of(random.begin(), random.end(), isLowerHex)) {
        return false;
    }
    // The rest must equal an ending exactly, so a name with anything else after the digits is
    // kept.
    const QStringView ending = QStringView(name).mid(start.size() + digits);
    return std::any_of(endings.begin(), endings.end(), [ending](const QString& one) { return ending == one; });
}

}  // namespace

QString savingNameBeside(const QString& target) {
    // Id128 writes the 32 digits in lower case without braces or dashes, the form isSavingName
    // accepts.
    return target + marker + QUuid::createUuid().toString(QUuid::Id128);
}

int removeSavingLeftovers(const QString& target, const QStringList& suffixes) {
    const QFileInfo file(target);
    const auto folder = DirectoryHandle::open(file.absolutePath());
    if (!folder) {
        return 0;
    }
    // The empty ending matches a name that stops right after the digits.
    const QStringList endings = QStringList{QString()} + suffixes;
    const QString targetName = file.fileName();
    // Names are gathered first, so the folder does not change while it is being listed.
    QStringList found;
    visitFolderEntries(folder.value(), [&](const FolderEntry& entry) {
        // An entry whose properties could not be read also has the type file; the missing time
        // rules it out.
        if (entry.type == FolderEntry::Type::file && entry.modified && isSavingName(entry.name, targetName, endings)) {
            found.append(entry.name);
        }
        return true;
    });
    int removed = 0;
    for (const QString& name : found) {
        // A file that cannot be deleted is passed over and not counted.
        removed += ::unlinkat(folder.value().descriptor(), QFile::encodeName(name).constData(), 0) == 0 ? 1 : 0;
    }
    return removed;
}

}  // namespace platform
