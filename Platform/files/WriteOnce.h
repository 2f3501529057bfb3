#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

enum class WriteOnceResult {
    // The file now holds the bytes, complete.
    written,
    // A file of that name was there already; it is left as it was.
    alreadyThere,
    // Nothing could be written.
    failed,
};

// Publishes a file that is never replaced: the bytes go to a fresh
// temporary file (mode 0600, created exclusively) in the target's folder,
// which is then hard-linked under the target name. The link appears whole
// or not at all and fails when the name is taken, so of writers racing for
// one name exactly one wins and nobody sees a half-written file. The
// temporary name is removed in every case. Needs a filesystem with hard
// links: on FAT or exFAT every write fails.
WriteOnceResult writeOnce(const QString& target, const QString& temporary, const QByteArray& bytes);

}  // namespace platform
