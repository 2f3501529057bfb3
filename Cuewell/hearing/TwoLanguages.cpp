#include "Cuewell/hearing/TwoLanguages.h"

#include "Cuewell/hearing/LiveTranscriber.h"
#include "Platform/language/LanguageRecognizer.h"

#include <QPointer>

#include <algorithm>

std::shared_ptr<TwoLanguages> TwoLanguages::make(const QStringList& pair, const QString& start, platform::Seconds quiet,
                                                 TextHandler segment, TextHandler partial, TextHandler language,
                                                 Recognition::Source source) {
    return make(pair, start, quiet, std::move(segment), std::move(partial), std::move(language), std::move(source),
                platform::LanguageRecognizer::standard());
}

std::shared_ptr<TwoLanguages> TwoLanguages::make(const QStringList& pair, const QString& start, platform::Seconds quiet,
                                                 TextHandler segment, TextHandler partial, TextHandler language,
                                                 Recognition::Source source,
                                                 const platform::LanguageRecognizer& recognizer) {
    std::shared_ptr<TwoLanguages> engine(new TwoLanguages);
    engine->pair_ = pair;
    engine->judge_ = std::make_unique<LanguageJudge>(pair, start, std::move(segment), std::move(partial),
                                                     std::move(language), recognizer);
    const QPointer<LanguageJudge> judge = engine->judge_.get();
    for (const QString& id : pair) {
        engine->ears_.push_back(LiveTranscriber::make(
            id, quiet,
            // Segments reach the owner only through the judge.
            [](const QString&) {},
            [judge, id](const QString& text) {
                if (judge && judge->current() == id) {
                    judge->partial(text);
                }
            },
            [judge, id](const QString& text, double confidence, LiveTranscriber::Span sound) {
                if (judge) {
                    judge->scored(id, text, confidence, {sound.low, sound.high});
                }
            },
            source));
    }
    // When the current language's transcriber finishes a phrase, the other
    // is pushed to finish its reading of the same audio, so the judge gets
    // both readings close together.
    const std::weak_ptr<TwoLanguages> weak = engine;
    for (std::size_t i = 0; i < engine->ears_.size(); ++i) {
        engine->ears_[i]->setOnPhraseEnd([weak, i](double at) {
            const auto self = weak.lock();
            if (!self || self->pair_.at(static_cast<qsizetype>(i)) != self->judge_->current()) {
                return;
            }
            for (std::size_t other = 0; other < self->ears_.size(); ++other) {
                if (other != i) {
                    self->ears_[other]->endPhrase(at);
                }
            }
        });
    }
    return engine;
}

TwoLanguages::~TwoLanguages() = default;

void TwoLanguages::setOnError(ErrorHandler handler) {
    const QPointer<LanguageJudge> judge = judge_.get();
    for (qsizetype i = 0; i < pair_.size(); ++i) {
        // A transcriber without a speech model for its language stays quiet
        // for good (`HearingError::noModel`): the judge goes on without it, on
        // its own thread.
        ears_[static_cast<std::size_t>(i)]->setOnError([handler, judge, lang = pair_.at(i)](const HearingError& error) {
            if (error.domain == QStringLiteral("LiveTranscriber") && error.code == HearingError::noModel && judge) {
                QMetaObject::invokeMethod(
                    judge,
                    [judge, lang] {
                        if (judge) {
                            judge->lost(lang);
                        }
                    },
                    Qt::QueuedConnection);
            }
            if (handler) {
                handler(error);
            }
        });
    }
}

void TwoLanguages::append(const platform::AudioBuffer& buffer) {
    for (const auto& ear : ears_) {
        ear->append(buffer);
    }
}

platform::Seconds TwoLanguages::backlog() const {
    platform::Seconds behind{0};
    for (const auto& ear : ears_) {
        behind = std::max(behind, ear->backlog());
    }
    return behind;
}

void TwoLanguages::stop() {
    for (const auto& ear : ears_) {
        ear->stop();
    }
}
