#pragma once

#include "Platform/files/PosixError.h"
#include "Platform/result/Result.h"

#include <QByteArray>
#include <QString>

namespace platform {

// Adds the bytes at the end of the file in one write, creating the file
// (mode 0600) when it is missing. Appends of other writers are never
// overwritten: every write goes to the end as the file is then.
Outcome<PosixError> appendToFile(const QString& path, const QByteArray& bytes);

}  // namespace platform
