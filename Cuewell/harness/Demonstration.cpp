/*
 * Plays a fixed list of timed actions on the prompter's panel, the last of which asks the
 * application to end.
 */
#include "Cuewell/harness/Demonstration.h"

#include "Cuewell/prompter/Prompter.h"
#include "Platform/clock/Clock.h"

#include <QList>
#include <QPointer>

using namespace std::chrono_literals;

void Demonstration::prepare(Prompter& prompter) {
    prompter.show();
}

QCoro::Task<> Demonstration::run(Prompter& prompter, std::function<void()> terminate) {
    const QPointer<Prompter> alive(&prompter);
    struct Step {
        platform::Milliseconds wait;
        std::function<void()> act;
    };
    const QList<Step> steps{
        {1600ms, [&prompter] { prompter.setMode(PrompterMode::script); }},
        {1400ms, [&prompter] { prompter.setMode(PrompterMode::meeting); }},
        {1400ms, [&prompter] { prompter.hide(); }},
        {1000ms, terminate},
    };
    // Each wait counts from the step before: 1600 + 1400 ms puts the second change at 3.0 s.
    for (const Step& step : steps) {
        co_await platform::Clock::shared().sleep(step.wait);
        // The actions hold the prompter by reference, so none may run once it is gone. The
        // terminate step is then skipped as well.
        if (!alive) {
            co_return;
        }
        step.act();
    }
}
