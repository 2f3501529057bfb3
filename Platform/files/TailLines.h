#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace platform {

// The last `count` non-empty lines of a file (split at line feeds, oldest
// first), read backwards from its end in blocks, so a long file costs only
// the lines asked for. A last line without a line feed counts as a line.
// Empty when the file cannot be read.
QList<QByteArray> lastLines(const QString& path, qsizetype count);

}  // namespace platform
