#include "Cuewell/updater/ReleaseVersion.h"

#include <QList>
#include <QStringList>

#include <algorithm>

namespace {

// A piece of a version as a number: an optional sign and then digits only,
// else 0. Numbers too large for 64 bits count as 0 as well.
qint64 pieceValue(const QString& piece) {
    qsizetype start = 0;
    if (piece.startsWith(u'+') || piece.startsWith(u'-')) {
        start = 1;
    }
    if (start == piece.size()) {
        return 0;
    }
    for (qsizetype i = start; i < piece.size(); ++i) {
        if (piece[i] < u'0' || piece[i] > u'9') {
            return 0;
        }
    }
    bool ok = false;
    const qint64 value = piece.toLongLong(&ok);
    return ok ? value : 0;
}

QList<qint64> numbers(const QString& version) {
    QList<qint64> values;
    for (const QString& piece : version.split(u'.', Qt::SkipEmptyParts)) {
        values.append(pieceValue(piece));
    }
    return values;
}

}  // namespace

bool ReleaseVersion::isNewer(const QString& a, const QString& b) {
    const QList<qint64> left = numbers(a);
    const QList<qint64> right = numbers(b);
    const qsizetype positions = std::max(left.size(), right.size());
    for (qsizetype i = 0; i < positions; ++i) {
        const qint64 x = i < left.size() ? left[i] : 0;
        const qint64 y = i < right.size() ? right[i] : 0;
        if (x != y) {
            return x > y;
        }
    }
    return false;
}
