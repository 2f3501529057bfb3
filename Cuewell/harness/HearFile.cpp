/*
 * Plays a sound file into a speech engine at the pace of real time and prints what the engine
 * hears. hearFile settles the languages, makes the engine, sets its callbacks and starts the
 * coroutine feed, which waits, sends the file in short chunks, follows it with near-silence and
 * ends the process. One shared Stamps is held by the callbacks and by the coroutine, so their
 * stamped lines count from the same start.
 */
#include "Cuewell/harness/HearFile.h"

#include "Cuewell/harness/CatchUp.h"
#include "Cuewell/harness/HarnessKit.h"
#include "Cuewell/harness/HarnessTexts.h"
#include "Cuewell/harness/ModeTables.h"
#include "Cuewell/harness/Printed.h"
#include "Cuewell/hearing/LanguageJudge.h"
#include "Cuewell/hearing/LiveTranscriber.h"
#include "Cuewell/hearing/ReadEar.h"
#include "Cuewell/hearing/TwoLanguages.h"
#include "Platform/audio/SoundFile.h"

#include <QCoro/QCoroTask>
#include <QElapsedTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr platform::Seconds hearingQuiet{0.9};
// Must agree with the frame count in feed, which is a tenth of a second of sound: a change to only
// one of them would play the file faster or slower than real time.
constexpr platform::Milliseconds hearingChunk = 100ms;
constexpr platform::Seconds quietAfterFile{4};
constexpr double usualWait = 6.0;

// Prints lines stamped with the seconds since the check began.
struct Stamps {
    QElapsedTimer since;
    void say(const QString& text) const {
        harness::say(printed::formatted("%6.2f  ", double(since.nsecsElapsed()) / 1e9) + text);
    }
};

// `pair` must not be empty, since its first entry is read in each branch; hearFile sees to that by
// putting in the default pair. CUEWELL_EAR is tested first, so "read" wins over the number of
// languages and only the first one is then heard.
std::shared_ptr<Hearing> engineFor(const QStringList& pair, const QProcessEnvironment& environment,
                                   const std::shared_ptr<Stamps>& stamps) {
    const auto said = [stamps](const QString& text) { stamps->say(harnesstexts::said(text)); };
    if (environment.value(u"CUEWELL_EAR"_s) == u"read"_s) {
        return ReadEar::make(
            pair.first(), hearingQuiet,
            [stamps](const QString& text, int generation) { stamps->say(harnesstexts::read(generation, text)); }, said);
    }
    if (pair.size() == 1) {
        return LiveTranscriber::make(pair.first(), hearingQuiet, said, [](const QString&) {});
    }
    return TwoLanguages::make(
        pair, pair.first(), hearingQuiet, said, [](const QString&) {},
        [stamps](const QString& language) { stamps->say(harnesstexts::language(language)); });
}

// Near-silence in chunks like `chunk`, at the pace of a microphone.
QCoro::Task<> quietFor(platform::AudioBuffer chunk, platform::Seconds seconds, SoundFeeds::Feed into) {
    // Counts the sound handed over, not the time gone by: 4 s is about 40 chunks even when the
    // pauses run late, so a slow computer makes the quiet longer and never shorter.
    for (platform::Seconds fed{0}; fed < seconds; fed += hearingChunk) {
        into(chunk);
        co_await harness::pause(hearingChunk);
    }
}

// The parameters are taken by value because the coroutine runs on after hearFile has returned;
// references to that function's arguments would dangle after the first pause.
QCoro::Task<> feed(QString path, QStringList pair, double wait, std::shared_ptr<Hearing> engine,
                   std::shared_ptr<Stamps> stamps) {
    for (const QString& language : pair) {
        stamps->say(harnesstexts::hearsBeside(language, LiveTranscriber::supports(language)));
    }
    platform::SoundFile file(path);
    if (!file.isOpen()) {
        harness::say(harnesstexts::noSuchFile());
        harness::endProcess(1);
    }
    co_await harness::pause(std::chrono::duration_cast<platform::Milliseconds>(platform::Seconds(wait)));
    stamps->say(harnesstexts::playing());
    // A tenth of a second of sound: 4410 frames at 44100 Hz. A rate below 10 gives 0, which skips
    // both the playing and the quiet, since reads of 0 frames would not move the loop on.
    const auto frames = qsizetype(file.sampleRate() / 10);
    while (frames > 0 && !file.atEnd()) {
        const auto chunk = file.read(frames);
        // A read that fails ends the playing just as the end of the file does: the quiet still
        // follows and the process still ends with 0.
        if (!chunk) {
            break;
        }
        engine->append(*chunk);
        co_await harness::pause(hearingChunk);
    }
    stamps->say(harnesstexts::fileEnded());
    if (frames > 0) {
        // The quiet that ends the last phrase starts once the engine has
        // heard the file through, however far behind a busy computer left it.
        const platform::AudioBuffer silence =
            platform::AudioBuffer::silence(file.sampleRate(), file.channels(), frames);
        const SoundFeeds::Feed toEngine = [engine](const platform::AudioBuffer& buffer) { engine->append(buffer); };
        const auto quiet = [silence](platform::Seconds seconds, SoundFeeds::Feed given) {
            return quietFor(silence, seconds, std::move(given));
        };
        // Named tasks: GCC 12 destroys a temporary in a co_await operand twice.
        QCoro::Task<> heard = catchup::heardThrough(
            [engine](platform::Seconds newest) { return platform::Seconds(engine->backlog()) <= newest; }, quiet,
            toEngine);
        co_await std::move(heard);
        QCoro::Task<> lastQuiet = quietFor(silence, quietAfterFile, toEngine);
        co_await std::move(lastQuiet);
    }
    harness::endProcess(0);
}

}  // namespace

double hearingWait(const QProcessEnvironment& environment) {
    bool number = false;
    const double seconds = environment.value(u"CUEWELL_WAIT"_s).toDouble(&number);
    if (!number || !std::isfinite(seconds)) {
        return usualWait;
    }
    return std::max(seconds, 0.0);
}

void hearFile(const QString& path, const QStringList& pair, const QProcessEnvironment& environment) {
    auto stamps = std::make_shared<Stamps>();
    stamps->since.start();
    const QStringList languages = pair.isEmpty() ? ModeTables::hearingLanguages(std::nullopt) : pair;
    std::shared_ptr<Hearing> engine = engineFor(languages, environment, stamps);
    // Presence alone turns the trace on; the value is not looked at, so an empty one counts too.
    if (environment.contains(u"CUEWELL_TRACE"_s)) {
        LanguageJudge::setTrace([stamps](const QString& trace) { stamps->say(trace); });
    }
    engine->setOnError(
        [](const HearingError& error) { harness::say(harnesstexts::error(error.domain, error.code, error.message)); });
    // A QCoro task starts at once and runs on when its handle is dropped. The language lines and
    // the opening of the file therefore happen inside this call, which returns at the first pause;
    // the error callback has to be set before it.
    feed(path, languages, hearingWait(environment), engine, stamps);
}
