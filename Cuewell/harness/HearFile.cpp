#include "Cuewell/harness/HearFile.h"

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
constexpr platform::Milliseconds hearingChunk = 100ms;
constexpr int quietChunksAfter = 40;
constexpr double usualWait = 6.0;

// Prints lines stamped with the seconds since the check began.
struct Stamps {
    QElapsedTimer since;
    void say(const QString& text) const {
        harness::say(printed::formatted("%6.2f  ", double(since.nsecsElapsed()) / 1e9) + text);
    }
};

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
    const auto frames = qsizetype(file.sampleRate() / 10);
    while (frames > 0 && !file.atEnd()) {
        const auto chunk = file.read(frames);
        if (!chunk) {
            break;
        }
        engine->append(*chunk);
        co_await harness::pause(hearingChunk);
    }
    stamps->say(harnesstexts::fileEnded());
    for (int quiet = 0; quiet < quietChunksAfter && frames > 0; ++quiet) {
        engine->append(platform::AudioBuffer::silence(file.sampleRate(), file.channels(), frames));
        co_await harness::pause(hearingChunk);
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
    if (environment.contains(u"CUEWELL_TRACE"_s)) {
        LanguageJudge::setTrace([stamps](const QString& trace) { stamps->say(trace); });
    }
    engine->setOnError(
        [](const HearingError& error) { harness::say(harnesstexts::error(error.domain, error.code, error.message)); });
    feed(path, languages, hearingWait(environment), engine, stamps);
}
