/*
 * Reads the NUL-separated records in one pass and tells them apart by how they begin: header
 * records fill the optional fields, entry records raise the counters. The one thing carried from
 * record to record is whether the next one is the former path of a rename.
 */
#include "HelvaneKit/project/LocalRepositoryStatus.h"

#include <QList>
#include <QStringList>

namespace {

// A count after its sign ("+3" gives 3); none when nothing or no decimal
// integer follows.
std::optional<qint64> countAfterSign(const QString& piece) {
    bool read = false;
    const qint64 value = piece.mid(1).toLongLong(&read, 10);
    return read ? std::optional(value) : std::nullopt;
}

// A dot means no change, and a record too short to reach the position counts as unchanged.
bool changedAt(const QByteArray& record, qsizetype position) {
    return record.size() > position && record[position] != '.';
}

}  // namespace

LocalRepositoryStatus LocalRepositoryStatus::fromPorcelain(const QByteArray& porcelain) {
    LocalRepositoryStatus status;
    bool formerPath = false;
    for (const QByteArray& record : porcelain.split('\0')) {
        if (record.isEmpty()) {
            continue;
        }
        // Under -z the old path of a renamed entry is a record of its own. Taken for an entry, an
        // old path such as under.txt would count as a conflict for its leading u.
        if (std::exchange(formerPath, false)) {
            continue;
        }
        const QString text = QString::fromUtf8(record);
        if (text.startsWith(u"# branch.head ")) {
            if (const QString value = text.mid(14); value != u"(detached)") {
                status.branch = value;
            }
        } else if (text.startsWith(u"# branch.oid ")) {
            if (const QString value = text.mid(13); value != u"(initial)") {
                status.commit = value;
            }
        } else if (text.startsWith(u"# branch.upstream ")) {
            status.upstream = text.mid(18);
        } else if (text.startsWith(u"# branch.ab ")) {
            // The signs are dropped, so "+3 -1" gives ahead 3 and behind 1.
            const QStringList pieces = text.mid(12).split(u' ', Qt::SkipEmptyParts);
            if (pieces.size() == 2) {
                status.ahead = countAfterSign(pieces[0]);
                status.behind = countAfterSign(pieces[1]);
            }
        } else if (record.startsWith('?')) {
            ++status.untracked_;
        } else if (record.startsWith('u')) {
            ++status.conflicts_;
        } else if (record.startsWith('1') || record.startsWith('2')) {
            // Position 2 holds the state in the index and position 3 the one in the work tree: "1
            // MM" counts as staged and as unstaged, "1 .M" as unstaged alone.
            status.staged_ += changedAt(record, 2) ? 1 : 0;
            status.unstaged_ += changedAt(record, 3) ? 1 : 0;
            formerPath = record.startsWith('2');
        }
    }
    return status;
}
