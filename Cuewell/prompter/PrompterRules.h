#pragma once

#include "Cuewell/prompter/PrompterWork.h"

#include <QString>
#include <QStringList>

#include <optional>

// The conversation with the AI of a call, as text: the system prompt that
// every back-end of the call starts with, and the small readings of its
// replies and of the user's script files. Usable from any thread; the
// readings of files block.
class PrompterRules {
public:
    // The user's standing description and a work's notes are cut to this.
    static constexpr qsizetype noteLimit = 12'000;

    struct Inputs {
        // "auto", or the identifier of the call's language.
        QString language{};
        // The call's languages, the user's own first; never empty.
        QStringList pair{};
        QString brief{};
        // The prompt text of the call's library.
        QString files{};
        // The English name of the language the user reads best, when cues
        // should be written in it.
        std::optional<QString> cuesIn{};
        QString talk{};
        QString whoIAm{};
        std::optional<PrompterWork> work{};
    };

    // The system prompt of a call.
    static QString rules(const Inputs& inputs);
    // The fixed opening of every system prompt.
    static QString fixedText();

    // Whether an answer means there is nothing to show: it opens with a
    // dash, or it is a short text that ends with one.
    static bool nothing(const QString& text);

    // The text of a file read as plain text; empty when it is not text.
    static QString plainText(const QString& path);
    // The text of a script file: a PDF's pages one after another (a PDF told
    // by what it holds, DocumentText::asPdf), any other file as plain text.
    static QString contextText(const QString& path);

    // What was heard in a room after the reader's last three words of the
    // script, at most 60 words.
    static QString afterReading(const QString& heard, const QString& script, bool turkish);
};
