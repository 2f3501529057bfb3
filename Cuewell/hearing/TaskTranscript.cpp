#include "Cuewell/hearing/TaskTranscript.h"

#include <QMetaObject>

#include <memory>

Recognition::Handlers TaskTranscript::handlers(QObject* context, Heard heard, Failed failed) {
    auto transcript = std::make_shared<TaskTranscript>();
    Recognition::Handlers handlers;
    handlers.onResult = [context, heard, transcript](const platform::SpeechResult& result) {
        const QString text = transcript->add(result);
        QMetaObject::invokeMethod(
            context, [heard, text] { heard(text, false); }, Qt::QueuedConnection);
    };
    handlers.onEnd = [context, heard, failed, transcript](const std::optional<HearingError>& error) {
        const QString text = transcript->text();
        QMetaObject::invokeMethod(
            context,
            [heard, failed, text, error] {
                if (error) {
                    failed(*error);
                } else {
                    heard(text, true);
                }
            },
            Qt::QueuedConnection);
    };
    return handlers;
}
