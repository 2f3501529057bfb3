#pragma once

#include "Platform/result/Result.h"

#include <QMap>
#include <QString>
#include <QVariant>

namespace platform {

// One INI settings file, read and written whole, in Qt's own format.
//
// Qt's write of such a file cannot be taken at its word: when the disk fills
// up (or a file size limit is reached) it keeps the part the system took,
// reports no error and puts that short file in place of the good one. Here
// the values go to a new file beside the old one, the new file is read back,
// and it takes the old one's place only when it holds every value whole; the
// old file stays as it was otherwise.
namespace settingsfile {

// What tells one state of the file from another, as Qt's cache tells them:
// a file written by someone else since it was read has another stamp.
struct Stamp {
    bool exists = false;
    qint64 size = 0;
    qint64 modifiedMs = 0;
    quint64 inode = 0;
    bool operator==(const Stamp&) const = default;
};
Stamp stampOf(const QString& path);

struct Contents {
    QMap<QString, QVariant> values;
    // Why the file is there but its values could not be read, in a few words
    // ("Permission denied"); empty when they were. A file with lines Qt does
    // not understand is read, without those lines.
    QString unreadable;
    bool readable() const { return unreadable.isEmpty(); }
    // The file's stamp as it was just before Qt read it: a write by someone
    // else during the read gives the file another stamp, so it is read again.
    Stamp stamp;
};

// The values of the file as Qt reads them. Qt never reads a value it would
// decode from a binary stream (see DecodedValues): the file is rewritten
// without such values, or, when it cannot be, Qt reads its text without them
// from a private copy and the file stays as it was until the next write.
Contents read(const QString& path);

// Makes `values` the file's whole content, owner read/write only; a file
// reached through a link is written where the link leads. A write that
// works removes the temporary files that writes of the file killed midway
// left beside it (see removeSavingLeftovers), and nothing else. On failure
// the reason, in a few words ("Permission denied"), and the file as it was.
Outcome<> write(const QString& path, const QMap<QString, QVariant>& values);

}  // namespace settingsfile
}  // namespace platform
