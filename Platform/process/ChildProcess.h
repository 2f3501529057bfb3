#pragma once

#include "Platform/clock/Clock.h"

class QProcess;

namespace platform {

// Children of the program (agents, login shells, sign-in tools) start in a
// session and process group of their own: they have no controlling terminal,
// and ending the group ends whatever they started, so nothing outlives them.
void startInOwnGroup(QProcess& process);

// Sends a signal to a running child's whole process group.
void signalGroup(const QProcess& process, int signalNumber);

// Asks the child's group to end (SIGTERM) and ends it for good (SIGKILL)
// after the grace, on the shared clock, if it is still there.
void endAfterGrace(QProcess& process, Milliseconds grace);

// Ends the child's group at once and waits briefly for the child to go.
void endNow(QProcess& process);

}  // namespace platform
