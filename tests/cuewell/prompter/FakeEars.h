/*
 * Replaces the engine factories of the prompter's CallHearing so that a test can play what was
 * heard. The scribe, twoLanguages and live factories go through make(), which keeps a FakeEar in
 * made and shares the same object with the caller; the test then calls the handlers stored on it.
 * The readEar factory builds a real ReadEar instead, on top of fake recognitions. The factories
 * point back at the FakeEars object, which must stay alive and in place while they can be called.
 */
#pragma once

#include "Cuewell/hearing/Hearing.h"
#include "Cuewell/hearing/ReadEar.h"
#include "Cuewell/prompter/CallHearing.h"
#include "Cuewell/prompter/Prompter.h"
#include "tests/cuewell/hearing/FakeRecognition.h"

#include <QSet>
#include <QStringList>

#include <memory>
#include <mutex>

namespace promptertests {

// A speech engine that keeps what it is given and is driven by the test.
class FakeEar final : public Hearing {
public:
    // The factory that made it, "scribe", "two" or "live"; of() selects by this.
    QString kind;
    QStringList languages;
    platform::Seconds quiet{0};
    // The test calls these to report speech. A live engine is given only segment and partial, a
    // two-language one language as well, and only a scribe failed; the others stay unset.
    CallHearing::TextHandler segment;
    CallHearing::TextHandler partial;
    CallHearing::TextHandler language;
    CallHearing::TextHandler failed;
    ErrorHandler onError;

    void setOnError(ErrorHandler handler) override { onError = std::move(handler); }
    void append(const platform::AudioBuffer& buffer) override {
        // The lock guards heard and stopped, so sound may arrive on one thread while the test
        // reads on another. The handlers are not covered by it.
        std::lock_guard guard(lock);
        heard.append(buffer);
    }
    void stop() override {
        std::lock_guard guard(lock);
        stopped = true;
    }
    QList<platform::AudioBuffer> heardSoFar() {
        std::lock_guard guard(lock);
        // Returns a copy taken under the lock, so the test can go through it while more sound is
        // appended.
        return heard;
    }
    bool isStopped() {
        std::lock_guard guard(lock);
        return stopped;
    }

private:
    std::mutex lock;
    QList<platform::AudioBuffer> heard;
    bool stopped = false;
};

// Engines made to order: which languages this computer hears, the stored
// cloud key, and a recording of the call that starts (or fails) at once
// without a sound server.
class FakeEars {
public:
    // This and the next two are read when a factory is called, not at install(), so a test may
    // change them later.
    QSet<QString> supported{QStringLiteral("en-US")};
    std::optional<QString> key;
    std::optional<QString> captureFailure;
    // Shared ownership keeps an engine here after the prompter lets go of it, so a test can still
    // ask whether it was stopped.
    QList<std::shared_ptr<FakeEar>> made;
    QList<std::shared_ptr<ReadEar>> readers;
    // Every recognition the readers started, oldest first.
    QList<std::shared_ptr<FakeRecognition>> recognitions;

    void install(Prompter& prompter) {
        CallHearing::Engines& engines = prompter.hearing().engines();
        engines.authorize = []() -> QCoro::Task<bool> { co_return true; };
        engines.elevenKey = [this]() -> QCoro::Task<std::optional<QString>> { co_return key; };
        engines.supports = [this](const QString& locale) { return supported.contains(locale); };
        engines.onDeviceProblem = [](const QString& locale) { return QStringLiteral("no model for ") + locale; };
        engines.scribe = [this](const QString&, const QStringList& languages, platform::Seconds quiet,
                                CallHearing::TextHandler segment, CallHearing::TextHandler partial,
                                CallHearing::TextHandler language, CallHearing::TextHandler failed) {
            auto ear = make(QStringLiteral("scribe"), languages, quiet);
            ear->segment = std::move(segment);
            ear->partial = std::move(partial);
            ear->language = std::move(language);
            ear->failed = std::move(failed);
            return ear;
        };
        engines.twoLanguages = [this](const QStringList& pair, const QString& start, platform::Seconds quiet,
                                      CallHearing::TextHandler segment, CallHearing::TextHandler partial,
                                      CallHearing::TextHandler language) {
            QStringList languages = pair;
            // The start language goes last: the pair en-US and tr-TR starting in tr-TR is recorded
            // as en-US, tr-TR, tr-TR.
            languages.append(start);
            auto ear = make(QStringLiteral("two"), languages, quiet);
            ear->segment = std::move(segment);
            ear->partial = std::move(partial);
            ear->language = std::move(language);
            return ear;
        };
        engines.live = [this](const QString& locale, platform::Seconds quiet, CallHearing::TextHandler segment,
                              CallHearing::TextHandler partial) {
            auto ear = make(QStringLiteral("live"), {locale}, quiet);
            ear->segment = std::move(segment);
            ear->partial = std::move(partial);
            return ear;
        };
        engines.readEar = [this](const QString& locale, platform::Seconds quiet,
                                 CallHearing::TranscriptHandler transcript, CallHearing::TextHandler segment) {
            Recognition::Source source;
            // The source accepts any locale, whatever supported holds; that set only answers
            // engines.supports.
            source.serves = [](const QString&) { return true; };
            source.start = [this](const Recognition::Request& request,
                                  Recognition::Handlers handlers) -> std::shared_ptr<Recognition> {
                auto recognition = std::make_shared<FakeRecognition>(request, std::move(handlers));
                // Kept so that the test can reach the recognition that the reader is listening to.
                recognitions.append(recognition);
                return recognition;
            };
            auto reader = ReadEar::make(locale, quiet, std::move(transcript), std::move(segment), source);
            readers.append(reader);
            return reader;
        };
        // The tap is left unused, so no sound comes from here even when the capture succeeds.
        engines.capture = [this](AudioTap&) -> platform::Outcome<> {
            if (captureFailure) {
                return platform::fail(*captureFailure);
            }
            return {};
        };
    }

    // The engines of one kind, oldest first.
    QList<std::shared_ptr<FakeEar>> of(const QString& kind) const {
        QList<std::shared_ptr<FakeEar>> found;
        for (const auto& ear : made) {
            if (ear->kind == kind) {
                found.append(ear);
            }
        }
        return found;
    }

private:
    std::shared_ptr<FakeEar> make(const QString& kind, const QStringList& languages, platform::Seconds quiet) {
        auto ear = std::make_shared<FakeEar>();
        ear->kind = kind;
        ear->languages = languages;
        ear->quiet = quiet;
        // Recorded before the factory fills in the handlers; both hold the same object, so the
        // recorded one gets them too.
        made.append(ear);
        return ear;
    }
};

}  // namespace promptertests
