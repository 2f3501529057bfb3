#pragma once

#include <QStringList>

namespace harnesstests {

// Checks the give-way walk's four lines: each setting makes room its own
// way while the pointer is on the panel (see-through, an open side, at the
// bottom, in place), and none once the pointer has gone.
void expectGiveWayLines(const QStringList& lines);

}  // namespace harnesstests
