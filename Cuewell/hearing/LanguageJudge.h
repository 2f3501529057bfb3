#pragma once

#include "Platform/clock/Clock.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <vector>

namespace platform {
class LanguageRecognizer;
}

// Decides, phrase by phrase, which of two languages is being spoken when one
// transcriber per language hears the same audio. A phrase of the current
// language is delivered at once when confident, held back briefly when
// doubtful and dropped when poor; a phrase of the other language takes over
// only on strong evidence, and then that language's recent confident phrases
// are delivered in its place. Lives on the main thread.
class LanguageJudge : public QObject {
public:
    using TextHandler = std::function<void(const QString&)>;

    // A stretch of audio on the stream clock, in seconds.
    struct Sound {
        double low = 0;
        double high = 0;
        bool operator==(const Sound&) const = default;
    };

    LanguageJudge(const QStringList& pair, const QString& current, TextHandler segment, TextHandler partial,
                  TextHandler language, const platform::LanguageRecognizer& recognizer);

    // The language judged to be spoken now.
    const QString& current() const { return current_; }
    // Passes a partial text of the current language on to the owner.
    void partial(const QString& text) const;
    // Judges one finished phrase of a transcriber.
    void scored(const QString& lang, const QString& text, double conf, Sound sound);
    // That language cannot be heard here at all (no speech model for it):
    // no reading of it will come to weigh against the current language's,
    // so a doubtful phrase of the current language is passed on as it
    // comes, and those held for a reading of it at once.
    void lost(const QString& lang);

    // When set, every scored phrase is reported as one line.
    static void setTrace(TextHandler trace);

private:
    struct HeardEntry {
        QString lang;
        QString text;
        int words;
        double conf;
        double at;
        Sound sound;
    };
    struct HeldEntry {
        QString text;
        double at;
        Sound sound;
    };

    bool reads(const QString& text, const QString& lang) const;
    bool shouldSwitch(const QString& lang, double conf, int words, Sound sound) const;
    double score(const QString& lang) const;
    void flushSoon();
    void flush();
    void deliver(const QString& text) const;
    // Every language but the current one is lost.
    bool alone() const;
    static double now();

    QString current_;
    TextHandler segment_;
    TextHandler partial_;
    TextHandler language_;
    std::vector<HeardEntry> heard_;
    std::vector<HeldEntry> held_;
    QStringList lost_;
    QStringList pair_;
    const platform::LanguageRecognizer& recognizer_;
};
