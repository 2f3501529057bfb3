/*
 * Steps through a flow's parts, announcing each to the prompter and holding it for the dwell time.
 * With a shots folder it photographs the stage window repeatedly during that time; without one it
 * sleeps and reports the longest stop its watch measured. The stage is placed and the flow handed
 * to the show before the first part. Prompter and stage are held weakly, because both could go
 * during a wait.
 */
#include "Cuewell/harness/views/StageFilm.h"

#include "Cuewell/harness/StallWatch.h"
#include "Cuewell/harness/views/WindowShot.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/talks/TalkShow.h"
#include "Cuewell/talks/views/Stage.h"
#include "Platform/app/StageWindow.h"
#include "Platform/clock/Clock.h"

#include <QPointer>

using namespace std::chrono_literals;

namespace {

// The stall watch's tick, and how often shots start at the most.
constexpr std::chrono::milliseconds watchTick{4};
// Measured from the start of one shot to the start of the next.
constexpr std::chrono::milliseconds shotEvery{100};
constexpr std::chrono::milliseconds shotPause{10};
constexpr std::chrono::milliseconds lastPause{500};

// Cuts off fractions of a millisecond: 1.2345 s becomes 1234 ms.
std::chrono::milliseconds milliseconds(double seconds) {
    return std::chrono::milliseconds(qint64(seconds * 1000));
}

}  // namespace

QString StageFilm::partLine(int part, int slide, int shots) {
    return QStringLiteral("part %1 slide %2 at shot %3").arg(part).arg(slide).arg(shots);
}

QString StageFilm::longestStop(double milliseconds) {
    return QString::asprintf("    longest stop %.0f ms", milliseconds);
}

// Pads to four digits, so shot 7 is "/s0007.jpg" and names sort in order up to 9999.
QString StageFilm::shotFile(const QString& folder, int number) {
    return folder + QString::asprintf("/s%04d.jpg", number);
}

QCoro::Task<> StageFilm::run(TalkShow& show, Stage& stage, Prompter& prompter, Flow flow, double dwell,
                             std::optional<QString> shots, Say say, std::function<void(int)> end) {
    const QPointer<Prompter> alive(&prompter);
    const QPointer<Stage> filmed(&stage);
    platform::Clock& clock = platform::Clock::shared();
    stage.setPlacement({.behind = true});
    show.film(flow);

    StallWatch watch(watchTick, nullptr);
    watch.start();
    const Flow::Parts parts = flow.parts();
    int taken = 0;
    for (qsizetype part = 0; part < parts.parts.size() && alive; ++part) {
        const int beat = parts.beat.value(part);
        // Parts are printed from 0 but slides from 1.
        say(partLine(int(part), flow.beats.value(beat).slide + 1, taken));
        if (alive->onPart) {
            alive->onPart(int(part));
        }
        const std::chrono::nanoseconds deadline = clock.uptime() + milliseconds(dwell);
        if (shots) {
            while (clock.uptime() < deadline) {
                // Counts attempts, so a shot that fails leaves a gap in the file numbers.
                ++taken;
                const std::chrono::nanoseconds started = clock.uptime();
                if (filmed && filmed->window()) {
                    // A shot that cannot be taken or written is left out.
                    (void)WindowShot::take(*filmed->window(), shotFile(*shots, taken));
                }
                const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(clock.uptime() - started);
                // A shot that took 30 ms is followed by a 70 ms pause; one of 95 ms or more still
                // gets 10 ms, which lets the event loop run.
                const std::chrono::milliseconds pause =
                    std::max<std::chrono::milliseconds>(shotEvery - spent, shotPause);
                co_await clock.sleep(pause);
            }
            continue;
        }
        watch.start();
        const std::chrono::milliseconds shown = milliseconds(dwell);
        co_await clock.sleep(shown);
        say(longestStop(std::chrono::duration<double, std::milli>(watch.longest()).count()));
    }
    // Tells the prompter that no part is on any more.
    if (alive && alive->onPart) {
        alive->onPart(std::nullopt);
    }
    co_await clock.sleep(lastPause);
    // Reached even when the prompter went away and cut the loop short.
    end(0);
}
