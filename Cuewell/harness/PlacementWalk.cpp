/*
 * Steps the prompter's panel through its placements and prints where it stands after each. The
 * loop in run stores a placement through Places, then reads the prompter itself. With its waits of
 * 4 s and its readouts 0.5 s apart, the walk lasts 3 × (4 + 6 × 0.5) + 4 = 25 s.
 */
#include "Cuewell/harness/PlacementWalk.h"

#include "Cuewell/harness/GiveWayWalk.h"
#include "Cuewell/harness/HarnessTexts.h"
#include "Cuewell/harness/Printed.h"
#include "Cuewell/prompter/Prompter.h"
#include "Platform/clock/Clock.h"

#include <QPointer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

QStringList PlacementWalk::placements() {
    return {u"island"_s, u"notch"_s, u"auto"_s};
}

QString PlacementWalk::line(const QString& placement, bool shown, const std::optional<QRectF>& panel) {
    const QString frame =
        panel ? printed::rect(panel->x(), panel->y(), panel->width(), panel->height()) : harnesstexts::none();
    return placement + u" shown "_s + printed::truth(shown) + u' ' + frame;
}

QCoro::Task<> PlacementWalk::run(Prompter& prompter, Places places, std::function<void(const QString&)> say,
                                 std::function<void(int)> exit) {
    // The prompter can be destroyed during a sleep, so this is checked after each one before the
    // reference or `places` is used again. The walk then stops without calling `exit`.
    const QPointer<Prompter> alive(&prompter);
    places.openGeneral();
    for (const QString& placement : placements()) {
        co_await platform::Clock::shared().sleep(4000ms);
        if (!alive) {
            co_return;
        }
        places.place(placement);
        for (int readout = 0; readout < readouts; ++readout) {
            co_await platform::Clock::shared().sleep(500ms);
            if (!alive) {
                co_return;
            }
            // The panel is looked up anew for each readout, since it may come or go between two of
            // them.
            const std::optional<QRectF> panel =
                prompter.panel() ? std::optional(GiveWayWalk::upward(prompter.panel()->frame(), places.primaryHeight))
                                 : std::nullopt;
            say(line(placement, prompter.shown(), panel));
        }
    }
    co_await platform::Clock::shared().sleep(4000ms);
    if (alive) {
        exit(0);
    }
}
