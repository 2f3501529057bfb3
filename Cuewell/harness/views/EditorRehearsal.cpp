/*
 * Plays a list of written steps into a rehearsal through a feed it holds in place of the
 * microphone. The rehearsal is put at its first line and started, which hands the feed over; each
 * step then plays sound into that feed or moves the rehearsal, and a status line is logged. The
 * rehearsal may vanish during any await, so it is reached through a guarded pointer.
 */
#include "Cuewell/harness/views/EditorRehearsal.h"

#include "Cuewell/harness/CatchUp.h"
#include "Cuewell/harness/EditorSteps.h"
#include "Cuewell/harness/StepFile.h"
#include "Cuewell/harness/TimingLog.h"
#include "Cuewell/talks/FlowRun.h"

#include <QPointer>

#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Positions count from 0 and are printed from 1, so `at()` of 0 in 12 beats is given as 1 of 12.
// Without a reader aloud that part stays empty.
QString where(const FlowRun& run, const QString& line) {
    const Aloud* aloud = run.aloud();
    const std::optional<QString> reader =
        aloud ? std::optional(
                    editorsteps::reader(aloud->said(), int(aloud->tokens().size()), aloud->voice(), aloud->away()))
              : std::nullopt;
    return editorsteps::status(line, run.at() + 1, int(run.beats().size()), reader, run.note());
}

}  // namespace

QCoro::Task<> EditorRehearsal::run(FlowRun& run, QString folder, SoundFeeds sounds) {
    const QPointer<FlowRun> alive(&run);
    run.go(0);
    // The feed the rehearsal listens to, handed over when it starts; shared
    // with the rehearsal's hand-over, which may come after these steps.
    const auto held = std::make_shared<Feed>();
    TimingLog log(TimingLog::Flush::whenFull);
    run.read([held](Feed feed) { *held = std::move(feed); });
    co_await platform::Clock::shared().sleep(listening);
    for (const QString& line : stepfile::read(folder)) {
        if (!alive) {
            co_return;
        }
        // Asked before every step. An empty feed means the rehearsal has not started listening, so
        // there is nothing to play into.
        if (!*held) {
            const QByteArray said = (editorsteps::notListening(alive->note()) + u'\n').toUtf8();
            std::fwrite(said.constData(), 1, size_t(said.size()), stdout);
            co_return;
        }
        const editorsteps::Step step = editorsteps::step(line);
        switch (step.kind) {
        case editorsteps::Step::Kind::stop:
            co_return;
        case editorsteps::Step::Kind::read:
            if (step.file) {
                co_await sounds.speak(folder + u'/' + *step.file, *held);
                // A named task: GCC 12 destroys a temporary in a co_await operand twice.
                QCoro::Task<> heard = catchup::heardThrough(
                    [alive](platform::Seconds newest) {
                        // A run that is gone, or no longer reads aloud, counts as heard; otherwise
                        // the wait would have nothing left to end it.
                        const Aloud* aloud = alive ? alive->aloud() : nullptr;
                        return !aloud || aloud->heardThrough(newest);
                    },
                    sounds.quiet, *held);
                co_await std::move(heard);
            }
            break;
        case editorsteps::Step::Kind::line:
            // The starting line is set in both cases. A reader aloud is then moved directly, while
            // a run without one is paused and sent to the line.
            alive->setFrom(step.line);
            if (Aloud* aloud = alive->aloud()) {
                aloud->go(step.line);
            } else {
                alive->pause();
                alive->go(step.line);
            }
            break;
        case editorsteps::Step::Kind::pause:
            co_await sounds.quiet(platform::Seconds(step.seconds), *held);
            break;
        }
        // Checked again because the step may have awaited since the check at the top.
        if (alive) {
            log.log(where(*alive, line));
        }
    }
}
