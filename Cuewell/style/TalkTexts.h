#pragma once

#include <QString>
#include <QStringList>

// Every sentence of the speaking-style model: what it tells the user, and
// what it asks the AIs.
class TalkTexts {
public:
    TalkTexts() = delete;

    static QString microphoneRefused();
    static QString noMicrophone();
    static QString microphoneUnavailable();
    // No on-device speech model for the sample's language, named in that
    // language.
    static QString noModel(const QString& languageName);
    static QString noSound(const QString& microphone);
    static QString tooShort(int words);
    static QString noWords(const QString& microphone, const QString& languageName);
    // The recogniser had not given the sample's last words `seconds` after
    // it ended.
    static QString lastWordsMissing(int seconds);

    static QString aiSilent();
    static QString clipboardEmpty();
    static QString stillTheQuestion();
    // No browser took the AI's page; the question is on the clipboard.
    static QString noBrowser(const QString& page);
    static QString nothingToRead(const QString& fileName);

    // The user's own words kept as the example.
    static QString ownWords(const QString& transcript);
    // The system prompt of the description, for a language named in English.
    static QString describeRules(const QString& englishLanguage);
    // The one message with the transcript and, when there is one, the pace.
    static QString describeMessage(const QString& transcript, const QString& pace);
    // The question for the user's own AI chat.
    static QString question(const QString& englishLanguage);

    // The page's topics to talk about.
    static const QStringList& topics();
};
