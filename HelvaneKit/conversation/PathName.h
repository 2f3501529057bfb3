#pragma once

#include <QString>
#include <QStringView>

// The name and extension of a path, as file paths are read on the desktop:
// the name is the last component (trailing slashes left out), and the
// extension is what follows the last dot of that name, where a name that
// starts with its only dot (".png") or ends with a dot has none.
namespace pathname {

QString lastComponent(QStringView path);
QString extension(QStringView path);

}  // namespace pathname
