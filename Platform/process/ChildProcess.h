#pragma once

#include "Platform/clock/Clock.h"

class QProcess;

namespace platform {

// Children of the program (agents, login shells, sign-in tools) start in a
// session and process group of their own: they have no controlling terminal,
// and ending the group ends whatever they started, so nothing outlives them.
// The group is remembered when the child starts, so it can be ended after
// its leader has gone (helpers a shell left behind), and every group still
// known is killed when the application object goes. The child inherits only
// its standard input, output and error (and `keptDescriptor`, when one is
// given, at its own number), and it is killed when the thread that started
// it ends, so when the program dies, even by SIGKILL.
void startInOwnGroup(QProcess& process, int keptDescriptor = -1);

// Sends a signal to the child's whole process group, whether or not the
// child itself still runs; a child that did not start in its own group gets
// the signal alone while it runs.
void signalGroup(const QProcess& process, int signalNumber);

// Asks the child's group to end (SIGTERM) and ends it for good (SIGKILL)
// after the grace, on the shared clock, even if the process object is gone
// by then; the application's end kills it sooner if that comes first.
void endAfterGrace(QProcess& process, Milliseconds grace);

// Ends the child's group at once and waits briefly for the child to go.
void endNow(QProcess& process);

// Kills every group started here that still has a process in it. Runs by
// itself when the application quits and when its object is destroyed.
void endAllGroups();

}  // namespace platform
