#pragma once

#include "Cuewell/hearing/ErrorReporter.h"
#include "Cuewell/hearing/Hearing.h"
#include "Cuewell/hearing/MainContext.h"
#include "Cuewell/hearing/Recognition.h"
#include "Cuewell/hearing/RecognitionInput.h"
#include "Platform/clock/Clock.h"
#include "Platform/speech/HeardSound.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <mutex>

// The call side's speech recogniser when the live transcriber is not used.
// One recognition task runs until the recogniser is stopped, so no
// utterance is ever cut by a renewal; after every result the words not yet
// given out are the partial text, and a segment is given out when the
// speech has not changed for `quietAfter` seconds. A task that ends anyway
// (its audio ended, or an error) is followed by a new one: 0.1 s after a
// normal end, and after errors in a row with a delay that doubles each time
// (0.1 s, 0.2 s, 0.4 s ... at most 10 s), so a recogniser that keeps
// failing is not hammered. The next task hears first what the last one had
// not turned into words and what came in between (the newest 5 s of it).
//
// Callbacks run on the main thread; `append` may be called on any.
class Recognizer final : public Hearing, public std::enable_shared_from_this<Recognizer> {
public:
    using TextHandler = std::function<void(const QString&)>;

    static std::shared_ptr<Recognizer> make(const QString& locale, platform::Seconds quietAfter, TextHandler segment,
                                            TextHandler partial, Recognition::Source source = Recognition::onDevice());
    ~Recognizer() override;

    // Speech recognition needs no permission on this system.
    static QCoro::Task<bool> authorizeIfNeeded();

    void setOnError(ErrorHandler handler) override { errors_.set(std::move(handler)); }
    void append(const platform::AudioBuffer& buffer) override;
    void stop() override;

private:
    Recognizer(const QString& locale, platform::Seconds quietAfter, TextHandler segment, TextHandler partial,
               Recognition::Source source);
    void begin();
    void result(const QString& text, bool final, int task);
    void failure(const HearingError& error, int task);
    void commit();
    void restart(platform::Seconds delay);
    // Keeps audio (in the recognisers' format) for the next task.
    void keep(const platform::AudioBuffer& buffer);

    const QString locale_;
    const platform::Seconds quietAfter_;
    const TextHandler segment_;
    const TextHandler partial_;
    const Recognition::Source source_;
    // What this ear's recognitions learnt of its source's sound.
    const std::shared_ptr<platform::HeardSound> sound_ = std::make_shared<platform::HeardSound>();
    const bool available_;
    ErrorReporter errors_;
    MainContext context_;

    std::mutex mutex_;  // guards the request, what was committed and the latest text
    std::shared_ptr<Recognition> request_;
    // Audio the last task had not turned into words, then the audio that
    // came while no task ran (`between_`), for the next task.
    platform::AudioBuffer undecoded_;
    bool between_ = false;
    RecognitionInput input_;
    qsizetype committed_ = 0;
    QString latest_;

    // Main thread only.
    int task_ = 0;
    bool stopped_ = false;
    int errorsInARow_ = 0;
    platform::ScheduledWork quiet_;
    platform::ScheduledWork next_;
};
