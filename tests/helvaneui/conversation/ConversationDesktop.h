#pragma once

#include "Desktop.h"

// The desktop the conversation views' real windows open on: the program's
// own X server managed by openbox, started by the first test that asks for
// it and kept until the program's end.
namespace conversationdesktop {

walk::Desktop& desktop();

}  // namespace conversationdesktop
