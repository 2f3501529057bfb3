#pragma once

#include <QCoro/QCoroTask>

#include <functional>

class Prompter;

// The demonstration: the prompter's panel opens, switches to reading aloud
// at 1.6 s and back to the call at 3.0 s, closes at 4.4 s, and the
// application is asked to end a second later, for a screen recording made
// from outside. Prints nothing. GUI thread only.
class Demonstration {
public:
    static void prepare(Prompter& prompter);
    static QCoro::Task<> run(Prompter& prompter, std::function<void()> terminate);
};
