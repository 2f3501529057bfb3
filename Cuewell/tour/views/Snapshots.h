#pragma once

#include <QString>
#include <QStringList>

// The picture modes: the application's views drawn offscreen into PNG
// files, without anybody at the machine.
namespace Snapshots {

// Writes the icon set into `folder` (made with any missing parents): the
// application's mark at 80 % of each side, centred in a transparent square,
// one file per row of the icon table. A picture that cannot be drawn or
// written is skipped and named in the list returned; nothing is printed
// and nothing waits.
QStringList appIcon(const QString& folder);

}  // namespace Snapshots
