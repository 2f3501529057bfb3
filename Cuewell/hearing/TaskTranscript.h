#pragma once

#include "Platform/speech/SpeechResult.h"

#include <QString>
#include <QStringList>

// The whole transcription of one recognition task: the utterances it has
// finished, then the one in progress, as one growing text. Used on the
// thread that reports the task's results.
class TaskTranscript {
public:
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
