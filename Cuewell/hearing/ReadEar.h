#pragma once

#include "Cuewell/hearing/ErrorReporter.h"
#include "Cuewell/hearing/Hearing.h"
#include "Cuewell/hearing/MainContext.h"
#include "Cuewell/hearing/Recognition.h"
#include "Cuewell/hearing/RecognitionInput.h"
#include "Platform/clock/Clock.h"
#include "Platform/speech/HeardSound.h"

#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

// A speech engine for following someone who reads a known text aloud. One
// recognition task runs at a time; after every result it reports the task's
// whole transcript with the task's generation number, and after a pause it
// gives the words added since the last segment. The caller says which words
// to expect next; they bias the recogniser from the next task on (`hint`),
// or at once (`expect`). A task is renewed every 50 seconds, after a final
// result and after an error (after errors in a row with a growing delay).
//
// Everything but `append` runs on the main thread.
class ReadEar final : public Hearing, public std::enable_shared_from_this<ReadEar> {
public:
    using TranscriptHandler = std::function<void(const QString& text, int generation)>;
    using SegmentHandler = std::function<void(const QString&)>;

    static constexpr platform::Seconds renewAfter{50};

    static std::shared_ptr<ReadEar> make(const QString& locale, platform::Seconds quietAfter,
                                         TranscriptHandler transcript, SegmentHandler segment = {},
                                         Recognition::Source source = Recognition::onDevice());
    ~ReadEar() override;

    // Whether the language is recognised on this computer.
    bool onDevice() const { return onDevice_; }

    // Words to expect: they take effect now (the task restarts) when they
    // differ from the current ones.
    void expect(const QStringList& words);
    // Words to expect from the next task on.
    void hint(const QStringList& words);
    // The words kept as hints: longer than two characters, each once, the
    // first 100.
    static QStringList hintWords(const QStringList& words);
    // How far the recogniser was behind the sound at its latest result: the
    // seconds of audio it had been given and not yet turned into words. A
    // busy computer gives words this long after they were spoken.
    platform::Seconds behind() const;
    platform::Seconds backlog() const override;
    // Whether all the sound given but its newest `newest` seconds is heard
    // through and every result the recogniser gave of it has reached the
    // transcript handler: a result is reported on the recogniser's thread
    // and handed over on this one a moment later, longer on a busy computer.
    bool heardThrough(platform::Seconds newest) const override;

    void setOnError(ErrorHandler handler) override { errors_.set(std::move(handler)); }
    void append(const platform::AudioBuffer& buffer) override;
    void stop() override;

private:
    ReadEar(const QString& locale, platform::Seconds quietAfter, TranscriptHandler transcript, SegmentHandler segment,
            Recognition::Source source);
    void begin();
    void takeOver(int generation);
    void decoded(double through, int generation);
    void result(const QString& text, bool final, int generation);
    void failure(const HearingError& error, int generation);
    void handedOver();
    void commit();
    void restart();

    const QString locale_;
    const platform::Seconds quietAfter_;
    const TranscriptHandler transcript_;
    const SegmentHandler segment_;
    const Recognition::Source source_;
    // What this ear's recognitions learnt of its source's sound.
    const std::shared_ptr<platform::HeardSound> sound_ = std::make_shared<platform::HeardSound>();
    const bool onDevice_;
    ErrorReporter errors_;
    MainContext context_;

    mutable std::mutex mutex_;  // guards the fields up to `stopped_`
    std::shared_ptr<Recognition> request_;
    RecognitionInput input_;
    int generation_ = 0;
    // The generation whose results are news: the newest task's once the
    // results its predecessor gave before it was replaced are in.
    int hearing_ = 0;
    QStringList hints_;
    QString latest_;
    qsizetype committed_ = 0;
    double given_ = 0;   // seconds of audio the newest task was given
    double behind_ = 0;  // of which it had not decoded at its latest result
    bool stopped_ = false;
    // Results the recognitions reported, and of them those handed over to
    // the transcript handler or left out as stale.
    std::atomic<long> reported_ = 0;
    std::atomic<long> handed_ = 0;

    // Main thread only.
    int errorsInARow_ = 0;
    platform::ScheduledWork quiet_;
    platform::ScheduledWork renew_;
    platform::ScheduledWork retry_;
};
