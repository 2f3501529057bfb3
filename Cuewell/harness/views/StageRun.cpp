#include "Cuewell/harness/views/StageRun.h"

#include "Cuewell/harness/CatchUp.h"
#include "Cuewell/harness/FollowLag.h"
#include "Cuewell/harness/StageSteps.h"
#include "Cuewell/harness/StepFile.h"
#include "Cuewell/harness/TimingLog.h"
#include "Cuewell/hearing/ReadEar.h"
#include "Cuewell/prompter/CallHearing.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/talks/views/Stage.h"
#include "HelvaneKit/following/ReadAlong.h"
#include "Platform/clock/Clock.h"

#include <QCoro/QCoroSignal>
#include <QPointer>
#include <QProcess>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The line of the strip with that id.
const Prompter::Line* stripLine(const Prompter& prompter, const std::optional<QUuid>& id) {
    if (!id) {
        return nullptr;
    }
    for (const Prompter::Line& line : prompter.lines()) {
        if (line.id == *id) {
            return &line;
        }
    }
    return nullptr;
}

// The recording played on the speakers while the microphone hears
// near-silence; without a feed the player is only waited for. A player
// that does not start ends the step at once.
QCoro::Task<> playCall(QString file, std::shared_ptr<SoundFeeds::Feed> held, SoundFeeds sounds) {
    QProcess player;
    player.setProgram(StageRun::player);
    player.setArguments({file});
    player.setStandardInputFile(QProcess::nullDevice());
    player.setStandardOutputFile(QProcess::nullDevice());
    player.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    player.start();
    if (!player.waitForStarted()) {
        co_return;
    }
    while (player.state() != QProcess::NotRunning) {
        if (*held) {
            co_await sounds.quiet(platform::Seconds(StageRun::callQuiet), *held);
        } else {
            co_await qCoro(&player, &QProcess::finished);
        }
    }
}

// Whether the reading ear heard through the sound fed to it but the newest
// seconds, and its words reached the prompter; none to hear is none behind.
std::function<bool(platform::Seconds)> readerHeard(const QPointer<Prompter>& alive) {
    return [alive](platform::Seconds newest) {
        const std::shared_ptr<ReadEar> ear = alive ? alive->hearing().readEar() : nullptr;
        return !ear || ear->heardThrough(newest);
    };
}

// A recording fed, and near-silence after it until the reading ear caught
// up, while the line on stage is sampled every 20 ms, then its figures
// logged: words a busy computer recognises after the recording ended count
// as late as they came.
QCoro::Task<> measuredReading(Prompter& prompter, QString file, SoundFeeds::Feed feed, SoundFeeds sounds,
                              const TimingLog& log) {
    const QPointer<Prompter> alive(&prompter);
    const Prompter::Line* shown = stripLine(prompter, prompter.stage());
    if (!shown) {
        co_return;
    }
    const followlag::Reading reading{sounds.voiced(file),
                                     ReadAlong::words(shown->text, prompter.spoken().startsWith(u"tr"_s))};
    if (reading.voiced.isEmpty()) {
        // A file that does not read as sound has nothing to measure.
        co_return;
    }
    const QUuid id = shown->id;
    const int partAtStart = prompter.scriptPart();
    const std::chrono::nanoseconds start = platform::Clock::shared().uptime();
    QList<followlag::Sample> samples;
    QTimer sampler;
    sampler.setTimerType(Qt::PreciseTimer);
    sampler.setInterval(StageRun::sampling);
    QObject::connect(&sampler, &QTimer::timeout, [&samples, alive, id, partAtStart, start] {
        if (!alive) {
            return;
        }
        const double at = std::chrono::duration<double>(platform::Clock::shared().uptime() - start).count();
        followlag::Sample sample{at, alive->scriptPart() != partAtStart, std::nullopt};
        if (const Prompter::Line* live = stripLine(*alive, id)) {
            sample.line = followlag::Sample::Points{live->read, live->heardTo};
        }
        samples.append(sample);
    });
    sampler.start();
    co_await sounds.speak(file, feed);
    // A named task: GCC 12 destroys a temporary in a co_await operand twice.
    QCoro::Task<> heard = catchup::heardThrough(readerHeard(alive), sounds.quiet, feed);
    co_await std::move(heard);
    sampler.stop();
    log.log(followlag::report(followlag::figures(reading, samples)));
}

}  // namespace

QCoro::Task<> StageRun::run(Parts parts, Choice choice, std::function<void(int)> end) {
    Prompter& prompter = parts.prompter;
    const QPointer<Prompter> alive(&prompter);
    const QPointer<TalkShow> show(&parts.show);
    const auto log = std::make_shared<TimingLog>(TimingLog::Flush::everyLine);
    parts.show.use(choice.flow, choice.place);

    // The feed the prompter hands over when it starts its microphone.
    const auto held = std::make_shared<SoundFeeds::Feed>();
    prompter.testMic = [held](Prompter::MicrophoneInput input) { *held = std::move(input); };
    prompter.onPart = [log, before = prompter.onPart](std::optional<int> index) {
        log->log(stagesteps::part(index));
        if (before) {
            before(index);
        }
    };
    parts.stage.setPlacement({.behind = choice.lag, .unseen = choice.lag});
    prompter.show();
    if (choice.lag) {
        prompter.behindForTest();
    }
    co_await prompter.start();
    if (!alive) {
        co_return;
    }
    log->log(stagesteps::started(prompter.status()));

    QTimer watch;
    watch.setTimerType(Qt::PreciseTimer);
    watch.setInterval(answerWatch);
    QObject::connect(&watch, &QTimer::timeout, [alive, log, seen = std::optional<QUuid>()]() mutable {
        if (!alive) {
            return;
        }
        const std::optional<QUuid> now = alive->talkAnswer();
        if (const std::optional<QString> change = stagesteps::answerChange(seen, now)) {
            log->log(*change);
        }
        seen = now;
    });
    watch.start();

    for (const QString& line : stepfile::read(choice.folder)) {
        if (!alive) {
            co_return;
        }
        log->log(stagesteps::stepLine(line));
        const stagesteps::Step step = stagesteps::step(line);
        const std::optional<QString> file = step.file ? std::optional(choice.folder + u'/' + *step.file) : std::nullopt;
        switch (step.kind) {
        case stagesteps::Step::Kind::read:
            if (*held && file) {
                if (choice.lag) {
                    co_await measuredReading(*alive, *file, *held, parts.sounds, *log);
                } else {
                    co_await parts.sounds.speak(*file, *held);
                    // A named task: GCC 12 destroys a temporary in a co_await operand twice.
                    QCoro::Task<> heard = catchup::heardThrough(readerHeard(alive), parts.sounds.quiet, *held);
                    co_await std::move(heard);
                }
            }
            break;
        case stagesteps::Step::Kind::call:
            if (file) {
                co_await playCall(*file, held, parts.sounds);
                // What the call said is heard through before the next step,
                // as a recording read is.
                if (*held) {
                    QCoro::Task<> heard = catchup::heardThrough(
                        [alive](platform::Seconds newest) {
                            const std::shared_ptr<Hearing> them = alive ? alive->hearing().them() : nullptr;
                            return !them || platform::Seconds(them->backlog()) <= newest;
                        },
                        parts.sounds.quiet, *held);
                    co_await std::move(heard);
                }
            }
            break;
        case stagesteps::Step::Kind::ask:
            alive->answerTheRoom();
            break;
        case stagesteps::Step::Kind::next:
            alive->nextScriptPart();
            break;
        case stagesteps::Step::Kind::back:
            if (show) {
                show->back();
            }
            break;
        case stagesteps::Step::Kind::pause:
            if (*held) {
                co_await parts.sounds.quiet(platform::Seconds(step.seconds), *held);
            }
            break;
        }
        if (!alive) {
            co_return;
        }
        if (const Prompter::Line* shown = stripLine(*alive, alive->stage())) {
            log->log(stagesteps::onStage(shown->read, shown->text));
        }
    }
    watch.stop();
    if (alive) {
        alive->stop();
    }
    co_await platform::Clock::shared().sleep(1s);
    end(0);
}
