#pragma once

#include "Desktop.h"

#include <QString>

// The desktop the canvas's real windows open on: the program's own X
// server managed by openbox, started by the first test that asks for it
// and kept until the program's end.
namespace canvasdesktop {

// Starts the window manager the first time; empty once it manages the
// screen, else why not.
QString start();
walk::Desktop& desktop();

}  // namespace canvasdesktop
