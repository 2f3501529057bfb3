#pragma once

#include "Cuewell/hearing/Recognition.h"
#include "Platform/speech/SpeechResult.h"

#include <QString>
#include <QStringList>

#include <functional>

class QObject;

// The whole transcription of one recognition task: the utterances it has
// finished, then the one in progress, as one growing text. Used on the
// thread that reports the task's results.
class TaskTranscript {
public:
    using Heard = std::function<void(const QString& text, bool final)>;
    using Failed = std::function<void(const HearingError& error)>;

    // Handlers for a task that put its transcription together on the
    // recogniser's thread, in the order its results come, and tell it on the
    // thread of `context`: `heard` after every result (not final) and at a
    // normal end (final), `failed` when the task fails.
    static Recognition::Handlers handlers(QObject* context, Heard heard, Failed failed);

    // Takes a result of the task and gives the transcription so far.
    QString add(const platform::SpeechResult& result) {
        const QString text = result.text();
        if (result.final) {
            if (!text.isEmpty()) {
                finished_.append(text);
            }
            current_.clear();
        } else {
            current_ = text;
        }
        return this->text();
    }
    QString text() const {
        QStringList parts = finished_;
        if (!current_.isEmpty()) {
            parts.append(current_);
        }
        return parts.join(u' ');
    }

private:
    QStringList finished_;
    QString current_;
};
