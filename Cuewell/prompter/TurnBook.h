#pragma once

#include "Cuewell/prompter/PrompterLine.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

// The session's conversation with its AI, turn by turn: what the answer of
// each message makes, the row of each answered turn, the message being
// answered and the one whose answer is awaited, the rows standing in for
// late answers, and the transcript lines. Plain data shared by the messages,
// the answer stream and the rescue, whose headers say what each reads and
// writes of it; the controller owns it and clears it at start and stop.
struct TurnBook {
    // What the answer of a message makes, and the question it answers.
    struct Of {
        PrompterKind kind = PrompterKind::note;
        std::optional<QString> question;
    };
    // The message whose answer is awaited, as sent.
    struct Asked {
        int turn = 0;
        QString text;
        QStringList images;
        std::optional<QDateTime> wrote;
    };
    // The message being answered now and since when.
    struct Answering {
        int turn = 0;
        QDateTime since;
    };

    // The last turn number given, and the newest turn sent.
    int turn = 0;
    int newest = 0;
    QHash<int, Of> of;
    QHash<int, QUuid> lineOf;
    std::optional<Answering> answering;
    std::optional<Asked> asked;
    // The row holding the place of the awaited answer, and rows that held
    // the place of an earlier turn's answer, retired with it when real words
    // arrive.
    std::optional<QUuid> standIn;
    QList<QUuid> earlierStandIns;
    // A call instruction waits for the answer being written.
    bool callWaiting = false;
    // When each row's answer was complete.
    QHash<QUuid, QDateTime> settled;
    // The turn each file passage was last sent with.
    QHash<int, int> passagesSent;
    // Transcript lines not yet sent, and those of the whole call.
    QStringList unsent;
    QStringList callLog;
};
