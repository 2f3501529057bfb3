// The session's heartbeat while a talk of 10,000 words is read aloud: every
// 0.08 s it checks the microphone, hands the reading ear its words, moves
// the paced lit point, finishes parts by pace and steps the focus rows. The
// figure is its own cost per tick, beside the words the reader reads.

#include "BenchApplication.h"
#include "Cuewell/hearing/ReadEar.h"
#include "Cuewell/prompter/CallHearing.h"
#include "Cuewell/prompter/Microphone.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/prompter/ReaderFollowing.h"
#include "Cuewell/prompter/ScriptMode.h"
#include "HelvaneKit/following/ReadAlong.h"
#include "Platform/defaults/Defaults.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

// A talk of that many words in sentences of twelve, with a varied
// vocabulary so that the follower's matching has real work.
QString talkOf(int words) {
    const QStringList vocabulary =
        QStringLiteral("garden service neighbour city season water soil flower tree hedge lawn team van morning week "
                       "price answer question growth spring summer autumn winter plant seed root leaf branch stone "
                       "path fence gate light shade rain sun wind cloud river field")
            .split(u' ');
    QStringList sentence;
    QString text;
    for (int i = 0; i < words; ++i) {
        sentence.append(vocabulary.at((i * 7 + i / 13) % vocabulary.size()));
        if (sentence.size() == 12 || i + 1 == words) {
            text += sentence.join(u' ') + QStringLiteral(". ");
            sentence.clear();
        }
    }
    return text;
}

void heartbeatWhileFollowing(benchmark::State& state) {
    coreApplication();
    QTemporaryDir folder;
    platform::Defaults defaults(folder.filePath(QStringLiteral("defaults.conf")));
    Prompter prompter(defaults);
    prompter.setLanguages(QStringLiteral("en-US"), std::nullopt);
    CallHearing::Engines& engines = prompter.hearing().engines();
    engines.authorize = []() -> QCoro::Task<bool> { co_return true; };
    // A reading ear that recognises nothing: the reader's words are given
    // below, as its results would be.
    engines.readEar = [](const QString& locale, platform::Seconds quiet, CallHearing::TranscriptHandler transcript,
                         CallHearing::TextHandler segment) {
        Recognition::Source silent;
        silent.serves = [](const QString&) { return false; };
        silent.start = [](const Recognition::Request&, Recognition::Handlers) { return nullptr; };
        return ReadEar::make(locale, quiet, std::move(transcript), std::move(segment), silent);
    };
    prompter.testMic = [](Prompter::MicrophoneInput) {};
    prompter.setMode(PrompterMode::script);
    prompter.setScript(talkOf(int(state.range(0))));
    prompter.start();
    // The talk is cut into parts and indexed for following on a worker
    // thread: the start goes on when that is done, some events later.
    const QDeadlineTimer deadline(std::chrono::seconds(30));
    while (prompter.starting() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    prompter.setFocus(true);
    if (!prompter.active()) {
        const std::string why = "the talk did not start: " + prompter.status().value_or(QString()).toStdString();
        state.SkipWithError(why.c_str());
        return;
    }
    const QStringList words = prompter.scriptMode().follower()->words();
    std::vector<double> micros;
    int spoken = 0;
    int task = 1;
    QStringList heard;
    for (auto _ : state) {
        // The reader reads a word every third tick (about 4 a second), in
        // recognition tasks of 20 words.
        for (int tick = 0; tick < 3000; ++tick) {
            if (tick % 3 == 0 && spoken < words.size()) {
                heard.append(words.at(spoken++));
                prompter.hearing().microphone().heard(0.3f, true);
                prompter.reader().burn(heard.join(u' '), task, ReadingSource::apple);
                if (heard.size() == 20) {
                    heard.clear();
                    ++task;
                }
            }
            const auto began = std::chrono::steady_clock::now();
            emit prompter.heartbeat();
            const auto took = std::chrono::steady_clock::now() - began;
            micros.push_back(std::chrono::duration<double, std::micro>(took).count());
        }
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["words_followed"] = prompter.scriptMode().follower()->read();
    state.counters["part"] = prompter.scriptPart();
    prompter.stop();
}

}  // namespace

BENCHMARK(heartbeatWhileFollowing)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);
