#include "BenchApplication.h"
#include "Cuewell/hearing/EchoGate.h"
#include "Cuewell/prompter/CallHearing.h"
#include "Cuewell/prompter/CallTranscript.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/prompter/TurnTaking.h"
#include "Platform/clock/Clock.h"
#include "Platform/clock/ManualClock.h"
#include "Platform/defaults/Defaults.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// Words of an ordinary call, repeated to the length asked.
QString speech(int words) {
    static const QStringList said{QStringLiteral("so"),       QStringLiteral("the"),   QStringLiteral("second"),
                                  QStringLiteral("point"),    QStringLiteral("is"),    QStringLiteral("delivery"),
                                  QStringLiteral("of"),       QStringLiteral("units"), QStringLiteral("before"),
                                  QStringLiteral("December"), QStringLiteral("and"),   QStringLiteral("pricing")};
    QStringList text;
    for (int i = 0; i < words; ++i) {
        text.append(said.at(i % said.size()));
    }
    return text.join(u' ');
}

// One heartbeat's turn check while the other side talks on: the turn is
// open, the call has been silent 0.4 s (long enough to look at the words,
// too short to end the turn), and the unfinished text is the given number
// of words long.
void openTurnCheck(benchmark::State& state) {
    coreApplication();
    platform::ManualClock clock;
    platform::Clock::setShared(&clock);
    {
        QTemporaryDir folder;
        platform::Defaults defaults(folder.filePath(QStringLiteral("defaults.conf")));
        Prompter prompter(defaults);
        for (int line = 0; line < 60; ++line) {
            prompter.callTranscript().recordThem(speech(40));
        }
        prompter.turnTaking().callPartial(speech(int(state.range(0))));
        prompter.hearing().gate()->call(0.1f);
        clock.advance(std::chrono::milliseconds(400));
        for (auto _ : state) {
            prompter.turnTaking().checkTurn();
        }
        if (!prompter.turnTaking().turnOpen()) {
            state.SkipWithError("the turn ended");
        }
    }
    platform::Clock::setShared(nullptr);
}
BENCHMARK(openTurnCheck)->Arg(12)->Arg(200)->Arg(2000);

// The check of a closed turn, as most heartbeats find it.
void closedTurnCheck(benchmark::State& state) {
    coreApplication();
    QTemporaryDir folder;
    platform::Defaults defaults(folder.filePath(QStringLiteral("defaults.conf")));
    Prompter prompter(defaults);
    for (auto _ : state) {
        prompter.turnTaking().checkTurn();
    }
}
BENCHMARK(closedTurnCheck);

// The second look at a user's phrase of twelve words against the call's
// partial text and its newest thirty phrases of forty words each.
void echoTest(benchmark::State& state) {
    coreApplication();
    QTemporaryDir folder;
    platform::Defaults defaults(folder.filePath(QStringLiteral("defaults.conf")));
    Prompter prompter(defaults);
    for (int line = 0; line < 30; ++line) {
        prompter.callTranscript().recordThem(speech(40));
    }
    prompter.turnTaking().callPartial(speech(40));
    const QString phrase = QStringLiteral("we could move the start to March if the units arrive before then");
    for (auto _ : state) {
        benchmark::DoNotOptimize(prompter.callTranscript().echoes(phrase, platform::Clock::shared().uptime()));
    }
}
BENCHMARK(echoTest);

}  // namespace
