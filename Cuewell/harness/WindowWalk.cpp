#include "Cuewell/harness/WindowWalk.h"

#include "Cuewell/harness/GiveWayWalk.h"
#include "Cuewell/harness/HarnessTexts.h"
#include "Cuewell/harness/Printed.h"
#include "Cuewell/prompter/Prompter.h"
#include "Platform/clock/Clock.h"

#include <QList>
#include <QPointer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

QString frameText(const std::optional<QRectF>& frame, const QString& without) {
    return frame ? printed::rect(frame->x(), frame->y(), frame->width(), frame->height()) : without;
}

}  // namespace

QString WindowWalk::stateLine(const QString& step, bool shown, const std::optional<QRectF>& panel,
                              const std::optional<QRectF>& window) {
    return step + u" prompter shown: "_s + printed::truth(shown) + u' ' + frameText(panel, harnesstexts::none()) +
           u" window: "_s + frameText(window, u"none"_s);
}

QCoro::Task<> WindowWalk::run(Prompter& prompter, Windows windows, std::function<void(const QString&)> say,
                              std::function<void(int)> exit) {
    const QPointer<Prompter> alive(&prompter);
    const auto state = [&](const QString& step) {
        const std::optional<QRectF> panel =
            prompter.panel() ? std::optional(GiveWayWalk::upward(prompter.panel()->frame(), windows.primaryHeight))
                             : std::nullopt;
        const std::optional<QRectF> window = windows.settingsFrame();
        say(stateLine(step, prompter.shown(), panel,
                      window ? std::optional(GiveWayWalk::upward(*window, windows.primaryHeight)) : std::nullopt));
    };
    // Each step acts, waits, and says what it came to (when it has a name).
    struct Step {
        std::function<void()> act;
        platform::Milliseconds wait;
        QString name;
    };
    const QList<Step> steps{
        {[&prompter] { prompter.show(); }, 1000ms, u"open"_s},
        {windows.openGeneral, 1200ms, u"settings"_s},
        {windows.openAI, 800ms, u"settings again"_s},
        {windows.closeSettings, 1000ms, u"closed"_s},
        {[&prompter] {
             prompter.setActive(true);
             prompter.positionPanel(false);
         },
         500ms, QString()},
        {windows.openGeneral, 1000ms, u"in a call"_s},
    };
    for (const Step& step : steps) {
        step.act();
        co_await platform::Clock::shared().sleep(step.wait);
        if (!alive) {
            co_return;
        }
        if (!step.name.isEmpty()) {
            state(step.name);
        }
    }
    exit(0);
}
