#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// The temporary files a write puts beside the file it replaces are named
// "<the file's name>.saving-<32 random hexadecimal digits>". A write that
// never finished (the program crashed or was killed midway) leaves its own
// there for good; a later write of the same file tells them by that name
// from every file of the user's.

// A fresh name beside `target` for the file that is to take its place.
QString savingNameBeside(const QString& target);

// Removes the regular files beside `target` named as savingNameBeside names
// them, or with one of `suffixes` after such a name, and nothing else:
// folders and links of such names stay. How many it removed.
int removeSavingLeftovers(const QString& target, const QStringList& suffixes = {});

}  // namespace platform
