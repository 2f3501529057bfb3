#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

// An installed on-device speech model: the acoustic model folder, the
// language model and the pronunciation dictionary of one language.
struct SpeechModel {
    QString locale;  // hyphen form, "en-US"
    QString acousticModel;
    QString languageModel;
    QString dictionary;
    bool operator==(const SpeechModel&) const = default;
};

// The speech models installed on this machine (the pocketsphinx packages
// put one folder per language, such as "en-us", under their model folder).
class SpeechModels {
public:
    static QList<SpeechModel> installed();
    // The locales with a model, sorted.
    static QStringList locales();
    // The model that serves a locale (either identifier form): the same
    // language and region first, then the same language.
    static std::optional<SpeechModel> find(const QString& locale);
    // Where the models are looked for; TAVRO_SPEECH_MODELS may name another
    // folder of the same layout.
    static QString folder();
};

}  // namespace platform
