/*
 * Connects the platform's speech stream to the recognition interface: a source looks up the model
 * for a locale and starts a recognition on it, and the stream's end is translated into the error
 * type the hearing engines use.
 */
#include "Cuewell/hearing/OnDeviceRecognition.h"

#include "Platform/speech/SpeechModels.h"

OnDeviceRecognition::OnDeviceRecognition(const platform::SpeechModel& model, const Request& request,
                                         Handlers handlers) {
    platform::SpeechStream::Options options;
    options.hints = request.hints;
    options.limit = request.limit;
    options.sound = request.sound;
    // A failure becomes code 1 with the platform's message, and an end without one is passed on as
    // no error; an empty end handler is skipped.
    auto onEnd = handlers.onEnd;
    stream_ = platform::SpeechStream::start(
        model, options, std::move(handlers.onResult), [onEnd](const std::optional<platform::Failure>& failure) {
            if (!onEnd) {
                return;
            }
            if (failure) {
                onEnd(HearingError{QStringLiteral("OnDeviceRecognition"), 1, failure->message});
            } else {
                onEnd(std::nullopt);
            }
        });
}

Recognition::Source Recognition::onDevice() {
    Source source;
    source.serves = [](const QString& locale) { return platform::SpeechModels::find(locale).has_value(); };
    source.start = [](const Request& request, Handlers handlers) -> std::shared_ptr<Recognition> {
        // The model is looked up again for each start, so a locale without one gives null here and
        // callers have to check the result.
        const auto model = platform::SpeechModels::find(request.locale);
        if (!model) {
            return nullptr;
        }
        return std::make_shared<OnDeviceRecognition>(*model, request, std::move(handlers));
    };
    return source;
}

QString Recognition::onDeviceName() {
    return QStringLiteral("On-device");
}
