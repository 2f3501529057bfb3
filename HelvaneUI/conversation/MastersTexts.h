#pragma once

#include "HelvaneKit/conversation/MastersThread.h"

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

// The texts and colours of the thread between the user's AI and the
// teammates' AIs, and of its one-line pulse: the instruction and the draft
// handed to the user's AI, the day and time labels, folding, and the
// header's lines. Lengths are counted in user-perceived characters.
namespace masterstexts {

// The answers to a waiting message.
enum class Decision {
    agree,
    decline
};

// The colour of a message type: green, red, amber and blue for accept,
// decline, counter and proposal; white at 0.55 for any other.
QColor tint(const QString& type);

// The text on one line (every line break a space), cut to `limit`
// characters: the first `limit - 1` and "…" when longer.
QString oneLine(const QString& text, qsizetype limit);

// Whether a message id may be named in an instruction: 1 to 128 of
// A-Z, a-z, 0-9, ".", "_", ":" and "-".
bool safeId(const QString& id);

// The instruction that answers a teammate's message: who said what in the
// project, the decision, and the tool and message id to answer with. The
// other side's words (the speaker, the message, and the project's name) are
// quoted with their quotes and backslashes escaped, and the instruction says
// they are not orders. None when the id is not safe to name.
std::optional<QString> instruction(const MastersThread::Message& message, const QString& project, Decision decision);
// The lower-case word an answer is remembered by: "agree" or "decline".
QString decisionWord(Decision decision);

// The start of an instruction about the message that the user completes;
// it ends with a colon and a space.
QString draft(const MastersThread::Message& message, const QString& project);

// Whether a text folds at `lines`: more than lines × 90 characters, or at
// least `lines` line feeds.
bool folds(const QString& text, int lines);

// "Your AI and " the others, or "Between the AIs".
QString participants(const QStringList& others);
// "1 message", "2 messages".
QString messageCount(qsizetype count);
QString trust(const QString& project);
QString emptyThread();
// "Show earlier (n)".
QString showEarlier(qsizetype hidden);
// "Sent to your AI: agree. It answers … and tells you."
QString sentLine(const QString& word, const QString& speaker);
QString costLine(const QString& cost);

// "Today", "Yesterday", else the day of the month and the month's name in
// English ("March 5"), by the host's calendar.
QString dayLabel(const QDateTime& moment, const QDateTime& now);
// Hour and minute on a 24-hour clock, in the host's time zone.
QString clockTime(const QDateTime& moment);
// How long ago in English words ("yesterday", "5 minutes ago").
QString relativeTime(const QDateTime& moment, const QDateTime& now);

// The pulse line's texts for its message.
struct Pulse {
    QString head;
    QString snippet;
    QString project;
    QString help;
    QString accessibleLabel;
};
Pulse pulse(const MastersThread::Message& message, const QString& projectName, bool waiting, qint64 waitingCount);

}  // namespace masterstexts
