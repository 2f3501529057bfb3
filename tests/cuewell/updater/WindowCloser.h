#pragma once

#include <QString>

// Asks a window of another program on the X display to close, the way a
// window manager's close button does (WM_DELETE_WINDOW): the program closes
// it as if the user had. Only windows of the given process are looked at.
// False when it has no such window (yet).
bool closeWindowOf(qint64 pid, const QString& title);
