#include "Cuewell/harness/views/UpdateWalk.h"

#include "Cuewell/harness/HarnessKit.h"
#include "Cuewell/updater/views/UpdateNotch.h"
#include "Platform/clock/Clock.h"

#include <QPointer>

#include <memory>

using namespace std::chrono_literals;

UpdateRelease UpdateWalk::releaseOf(const QList<ReleaseNotes>& notes) {
    UpdateRelease release;
    release.version = fallbackVersion();
    if (!notes.isEmpty()) {
        release.version = notes.constFirst().version;
        release.notes = notes.constFirst().lines;
    }
    return release;
}

QCoro::Task<> UpdateWalk::run(UpdateNotch& notch, QList<ReleaseNotes> notes, std::function<void(int)> exit) {
    const auto answered = std::make_shared<bool>(false);
    notch.onUpdate = [answered] {
        harness::say(pressed());
        *answered = true;
    };
    const UpdateRelease release = releaseOf(notes);
    const QPointer<UpdateNotch> shown(&notch);
    platform::Clock& clock = platform::Clock::shared();
    const auto started = clock.uptime();
    // How long the walk waited for its pages to be in place (their panel
    // drawn, the outline grown to them), and for the ready page to be
    // answered after its hold: its pages are held from then on, so a busy
    // computer shows them as long as an idle one, and the ready page waits
    // for the user.
    std::chrono::nanoseconds waited{0};
    const auto inPlace = [&clock, &waited, shown](std::chrono::nanoseconds from) -> QCoro::Task<> {
        if (shown) {
            // Named tasks: GCC 12 destroys a temporary in a co_await operand twice.
            QCoro::Task<> first = shown->drawn();
            co_await std::move(first);
        }
        if (shown) {
            QCoro::Task<> fitted = shown->settled();
            co_await std::move(fitted);
        }
        waited += clock.uptime() - from;
    };
    co_await clock.sleep(1s);
    if (!shown) {
        co_return;
    }
    // Making a panel's window is left out too: on a busy computer it takes
    // seconds.
    const auto readyFrom = clock.uptime();
    shown->show(UpdateNotch::Page::ready(release));
    QCoro::Task<> readyInPlace = inPlace(readyFrom);
    co_await std::move(readyInPlace);
    if (!shown) {
        co_return;
    }
    co_await clock.sleep(4s);
    // Installing follows "Update", or "Later" closing the panel.
    const auto asked = clock.uptime();
    while (shown && !*answered && shown->showing()) {
        co_await clock.sleep(UpdateNotch::tick);
    }
    waited += clock.uptime() - asked;
    if (!shown) {
        co_return;
    }
    const auto installingFrom = clock.uptime();
    shown->show(UpdateNotch::Page::installing(release.version));
    QCoro::Task<> installingInPlace = inPlace(installingFrom);
    co_await std::move(installingInPlace);
    if (!shown) {
        co_return;
    }
    co_await clock.sleep(1600ms);
    if (!shown) {
        co_return;
    }
    co_await shown->close();
    co_await clock.sleep(1s);
    if (!shown) {
        co_return;
    }
    // What is new: the first two versions, as after an update across two.
    const auto backFrom = clock.uptime();
    shown->back(notes.mid(0, 2));
    QCoro::Task<> backInPlace = inPlace(backFrom);
    co_await std::move(backInPlace);
    if (!shown) {
        co_return;
    }
    co_await clock.sleep(9s);
    if (!shown) {
        co_return;
    }
    co_await shown->close();
    co_await clock.sleep(600ms);
    harness::say(took(std::chrono::duration_cast<std::chrono::milliseconds>(clock.uptime() - started - waited)));
    exit(0);
}
