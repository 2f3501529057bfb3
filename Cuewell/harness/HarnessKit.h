#pragma once

#include "Platform/clock/Clock.h"

#include <QCoro/QCoroTask>
#include <QString>

// What every test mode of the built-in harness uses to report and to end.
namespace harness {

// Writes one line (the text and a line end) to standard output and flushes
// it at once, so lines appear as they come even through a pipe. Safe from
// any thread.
void say(const QString& line);
// Writes the text as it stands, flushed at once.
void write(const QString& text);
// Writes one line to standard error, flushed at once: what kept a mode from
// doing its work, apart from what it reports.
void complain(const QString& line);
// The way a mode ends the process: flushes the log and standard output,
// removes the harness home and exits with the status at once.
[[noreturn]] void endProcess(int status);
// Sleeps on the continuous clock.
QCoro::Task<> pause(platform::Milliseconds delay);

}  // namespace harness
