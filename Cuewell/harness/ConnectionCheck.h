#pragma once

#include "Cuewell/settings/ConnectModel.h"

#include <QCoro/QCoroTask>
#include <QString>

// The console connection check: asks every linked provider (claude, openai,
// gemini, in that order) the connect screen's test question and prints one
// line per provider: its name, "app" or "key", and the check recorded.
// Ends the process with 0.
class ConnectionCheck {
public:
    static QCoro::Task<> run();
    // A recorded check as printed: ok("…"), failed("…"), idle, running.
    static QString printed(const ConnectModel::Check& check);
};
