#pragma once

#include <QString>

// The private sound server of the test run (scripts/test-session starts it
// and names it in PULSE_SERVER).
inline QString pulseTestServer() {
    return qEnvironmentVariable("PULSE_SERVER");
}
