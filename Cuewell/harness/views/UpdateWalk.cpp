#include "Cuewell/harness/views/UpdateWalk.h"

#include "Cuewell/harness/HarnessKit.h"
#include "Cuewell/updater/views/UpdateNotch.h"
#include "Platform/clock/Clock.h"

#include <QPointer>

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
    notch.onUpdate = [] { harness::say(pressed()); };
    const UpdateRelease release = releaseOf(notes);
    const QPointer<UpdateNotch> shown(&notch);
    platform::Clock& clock = platform::Clock::shared();
    const auto started = clock.uptime();
    co_await clock.sleep(1s);
    if (!shown) {
        co_return;
    }
    shown->show(UpdateNotch::Page::ready(release));
    co_await clock.sleep(4s);
    if (!shown) {
        co_return;
    }
    shown->show(UpdateNotch::Page::installing(release.version));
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
    shown->back(notes.mid(0, 2));
    co_await clock.sleep(9s);
    if (!shown) {
        co_return;
    }
    co_await shown->close();
    co_await clock.sleep(600ms);
    harness::say(took(std::chrono::duration_cast<std::chrono::milliseconds>(clock.uptime() - started)));
    exit(0);
}
