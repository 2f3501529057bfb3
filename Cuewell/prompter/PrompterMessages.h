#pragma once

#include "Cuewell/prompter/PrompterLine.h"
#include "Cuewell/prompter/TurnBook.h"
#include "HelvaneKit/following/CallLibrary.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class MeaningIndex;
class PrompterAI;

// Every question the session puts to its AI: numbers it as a new turn,
// records what kind of answer it expects, and composes the message of the
// transcript lines the AI has not seen ("CALL"), the passages of the call's
// files that match what was just said ("FROM THE FILES", only when the files
// were too long for the system prompt) and the instruction line. Runs on
// the GUI thread.
class PrompterMessages {
public:
    // Keyword passages, meaning passages, per message at most.
    static constexpr int keywordPassages = 3;
    static constexpr int meaningPassages = 6;
    // A passage sent with a turn is not sent again with the next turns up
    // to this many.
    static constexpr int passageRest = 5;
    // Characters of what was said that the searches read.
    static constexpr qsizetype keywordReach = 700;
    static constexpr qsizetype meaningReach = 400;

    // What the messages read of the session.
    struct Facts {
        // The session's back-end, none before a start, and whether it is
        // known to be down.
        std::function<PrompterAI*()> backEnd;
        std::function<bool()> aiDown;
        // The line on stage: a new message settles it.
        std::function<std::optional<QUuid>()> stage;
        // The call's files, once read, and their meaning index.
        std::function<const std::optional<CallLibrary>&()> library;
        std::function<std::shared_ptr<MeaningIndex>()> meaning;
    };
    // What they change and the collaborators they call.
    struct Calls {
        std::function<void(bool)> setThinking;
        // The answer stream makes or fills the row of a turn.
        std::function<void(int turn, const QString& text)> showRow;
        // The rescue watches a turn sent, or starts spare back-ends.
        std::function<void(int turn)> watchOver;
        std::function<void(const QString& reason)> rescue;
    };

    // Numbers and records the turns in `book`; a search that ends after
    // `context` is gone delivers nothing.
    PrompterMessages(QObject* context, TurnBook& book, Facts facts, Calls calls)
        : context_(context), book_(book), facts_(std::move(facts)), calls_(std::move(calls)) {}

    // Sends the instruction line `text` as a new turn of that kind;
    // `question` is the user's own question, `images` screenshot files.
    // Without a back-end nothing is sent.
    void send(PrompterKind kind, const QString& text, const std::optional<QString>& question,
              const QStringList& images);
    // The message for an instruction, with the ids of the passages found by
    // meaning; takes the unsent transcript lines.
    QString message(const QString& text, const QList<int>& alike);
    // The passages section for what was just said; none without passages.
    std::optional<QString> fromTheFiles(const QString& said, const QList<int>& alike);

private:
    QCoro::Task<> searchThenDeliver(int turn, QString text, QStringList images, QString toMatch);
    void deliver(int turn, const QString& text, const QStringList& images, const QList<int>& alike);
    void forgetOldPassages();

    QObject* context_;
    TurnBook& book_;
    Facts facts_;
    Calls calls_;
};
