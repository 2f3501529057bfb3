#pragma once

#include <QCoro/QCoroTask>

// The console speech permission check. On this computer nobody grants
// speech recognition: speech is turned into text here when the on-device
// recogniser has a model for some language. It prints "speech asked;
// status" and 3 (allowed) when one is installed, else 2 (restricted), and
// ends the process with 0.
class SpeechPermissionCheck {
public:
    static constexpr int restricted = 2;
    static constexpr int authorised = 3;

    // The status for whether a speech model is installed.
    static int status(bool modelInstalled) { return modelInstalled ? authorised : restricted; }
    static QCoro::Task<> run();
};
