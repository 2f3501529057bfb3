#pragma once

#include <QString>
#include <QStringList>

// A harness folder's "steps.txt": one step a line, the first word naming
// the step, the rest its arguments.
namespace stepfile {

// The text split at every Unicode line break, empty lines dropped.
QStringList lines(const QString& text);
// The lines of the folder's "steps.txt" read as UTF-8; none when it does
// not read.
QStringList read(const QString& folder);
// The words of a line, split at spaces, empty pieces dropped.
QStringList words(const QString& line);
// How long a pause lasts: its last word as a number of seconds, else 1.
double pauseSeconds(const QStringList& words);

}  // namespace stepfile
