/*
 * Turns a list of variant maps into one flag per row; a missing key reads as false, keeping
 * positions aligned.
 */
#include "RowFields.h"

#include <QVariantMap>

namespace rowfields {

QList<bool> flags(const QVariantList& rows, const char* name) {
    QList<bool> values;
    for (const QVariant& row : rows) {
        values.append(row.toMap().value(QString::fromLatin1(name)).toBool());
    }
    return values;
}

QList<bool> separators(const QVariantList& rows) {
    return flags(rows, "separator");
}

}  // namespace rowfields
