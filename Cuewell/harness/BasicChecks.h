#pragma once

#include "Cuewell/prompter/PrompterMode.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

class Prompter;
class TalkShow;

// The lines of the basic input checks and the reading of the test file into
// the prompter: each check prints its label and "ok" or what went wrong
// instead. The pasting and the dropping happen in views (BasicInputChecks);
// this part links no GUI module.
class BasicChecks {
public:
    // What the paste checks put on the clipboard.
    static QString pastedText() { return QStringLiteral("test-words-pasted"); }
    // The drop targets, in order.
    static QString workWindow() { return QStringLiteral("the work window"); }
    static QString howYouTalk() { return QStringLiteral("how you talk"); }
    // The budget of characters for sending the call's files whole.
    static constexpr qsizetype wholeBudget = 260000;

    // What a drop found.
    enum class Drop {
        noTarget,
        taken,
        notTaken
    };

    // "Ctrl+V into a key field: ok", or "NOT THERE '<field>'" after the
    // label when the field holds anything else.
    static QString pasteLine(bool secret, const QString& field);
    // "<file> over <target>: ok", "NOT TAKEN" or "NOTHING TAKES IT".
    static QString dropLine(const QString& fileName, const QString& target, Drop drop);
    // "<file> in <mode>: ok" or "NOT READ".
    static QString readLine(const QString& fileName, PrompterMode mode, bool read);

    // Reads the file into the prompter in that mode, from no documents and
    // no script: as the call's document for a meeting (a zip archive is
    // unpacked), as the talk or its script for reading aloud. True when the
    // prompter then holds some of it.
    static QCoro::Task<bool> read(Prompter& prompter, TalkShow& show, QString path, PrompterMode mode);
};
