#pragma once

#include "Cuewell/prompter/PrompterLine.h"
#include "Cuewell/prompter/PrompterMode.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <chrono>
#include <functional>
#include <optional>

// The two ways the user asks the AI something in a meeting besides the
// automatic call instructions: an explanation of what the other side wants,
// shown above or under the strip, and a privately typed question whose
// answer comes as a row of the strip. GUI thread only.
class Explanations {
public:
    // An answer that finished less than this long ago is still fresh: an
    // explanation then sits under the strip, out of its way.
    static constexpr std::chrono::milliseconds freshFor{3000};

    // What the explanations read of the session.
    struct Facts {
        std::function<bool()> active;
        std::function<PrompterMode()> mode;
        // The other side's unfinished words, the user's language and the
        // call's.
        std::function<QString()> heard;
        std::function<QString()> mine;
        std::function<QString()> spoken;
        std::function<bool()> open;
        // The line on stage, when when its answer was complete, and whether
        // it is an answer still being written.
        std::function<std::optional<PrompterLine>()> onStage;
        std::function<std::optional<QDateTime>(const QUuid&)> settledAt;
        std::function<bool(const QUuid&)> beingWritten;
    };
    // What they change and the collaborators they call.
    struct Calls {
        // The explanation's state: open or not, and under the strip or not.
        std::function<void(bool open, bool under)> show;
        // The panel: room for a change to come, then the new frame.
        std::function<void()> makeRoom;
        std::function<void(bool animated)> positionPanel;
        // The screen look the AI has not seen yet.
        std::function<QStringList()> freshShot;
        std::function<void(PrompterKind, const QString&, const std::optional<QString>& question,
                           const QStringList& images)>
            send;
    };

    Explanations(Facts facts, Calls calls) : facts_(std::move(facts)), calls_(std::move(calls)) {}

    // The three parts of an explanation reply.
    struct Explained {
        QString want;
        QString why;
        QString say;
        bool operator==(const Explained&) const = default;
    };
    // Splits an explanation reply into what they want, why, and what to
    // say; a label still being written while the answer streams is left
    // out.
    static Explained explained(const QString& text);

    // Opens an explanation, or closes the one that is open.
    void explain();
    void closeExplanation();
    // Sends a question the user typed.
    void ask(const QString& text);

    // The explanation instruction for what is being said now.
    QString explainLine() const;
    // Whether a new explanation goes under the strip.
    bool goesUnder() const;

private:
    bool inMeeting() const;
    // The explanation's state, changed inside the panel's size animation.
    void setOpen(bool open, bool under);

    Facts facts_;
    Calls calls_;
};
