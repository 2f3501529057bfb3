#pragma once

#include <QCoro/QCoroTask>
#include <QString>

// The console style checks: the speaking-style learner of a fresh prompter,
// in the given language, learns from a transcript or from a sound file
// instead of the microphone, and what it learnt is printed. Each waits for
// the learner without a time limit and ends the process with 0.
class StyleChecks {
public:
    // Prints the seconds the description took ("%.1f s"), the style text,
    // and "NOTE " with the note when there is one.
    static QCoro::Task<> transcript(QString text, QString language);
    // Prints "HEARD <n> words: <transcript>", "NOTE <note or ->", "TALK"
    // and the style text.
    static QCoro::Task<> soundFile(QString path, QString language);
};
