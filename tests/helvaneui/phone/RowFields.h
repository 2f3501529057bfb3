#pragma once

#include <QList>
#include <QVariantList>

// What the phone models' tests read from a list of row entries.
namespace rowfields {

// Each row's flag of that name, in row order.
QList<bool> flags(const QVariantList& rows, const char* name);
// Each row's "separator" flag, in row order.
QList<bool> separators(const QVariantList& rows);

}  // namespace rowfields
