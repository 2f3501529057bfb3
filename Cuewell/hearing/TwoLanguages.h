#pragma once

#include "Cuewell/hearing/Hearing.h"
#include "Cuewell/hearing/LanguageJudge.h"
#include "Cuewell/hearing/Recognition.h"
#include "Platform/clock/Clock.h"

#include <QStringList>

#include <memory>
#include <vector>

class LiveTranscriber;

namespace platform {
class LanguageRecognizer;
}

// The engine for a call in which either of two languages may be spoken: one
// live transcriber per language hears the same audio, and a language judge
// decides phrase by phrase which language is spoken. The owner gets one
// stream: partial texts and segments in the current language, and a call
// each time the language changes.
//
// Made on the main thread, where every callback runs; append() and stop()
// may be called from any thread.
class TwoLanguages final : public Hearing, public std::enable_shared_from_this<TwoLanguages> {
public:
    using TextHandler = LanguageJudge::TextHandler;

    static std::shared_ptr<TwoLanguages> make(const QStringList& pair, const QString& start, platform::Seconds quiet,
                                              TextHandler segment, TextHandler partial, TextHandler language,
                                              Recognition::Source source = Recognition::onDevice());
    static std::shared_ptr<TwoLanguages> make(const QStringList& pair, const QString& start, platform::Seconds quiet,
                                              TextHandler segment, TextHandler partial, TextHandler language,
                                              Recognition::Source source,
                                              const platform::LanguageRecognizer& recognizer);
    ~TwoLanguages() override;
    TwoLanguages(const TwoLanguages&) = delete;
    TwoLanguages& operator=(const TwoLanguages&) = delete;

    void setOnError(ErrorHandler handler) override;
    void append(const platform::AudioBuffer& buffer) override;
    // The further behind of its two transcribers: both hear every phrase.
    platform::Seconds backlog() const override;
    void stop() override;

    // The language judged to be spoken now.
    QString current() const { return judge_->current(); }

private:
    TwoLanguages() = default;

    std::unique_ptr<LanguageJudge> judge_;
    std::vector<std::shared_ptr<LiveTranscriber>> ears_;
    QStringList pair_;
};
