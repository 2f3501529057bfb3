/*
 * Reads a thread from lines of JSON and answers questions about it: which proposals still wait,
 * what was accepted and who takes part. `parse` fills in defaults, drops repeated identifiers and
 * sorts by time, and the queries depend on that order, because a proposal counts as closed by its
 * position as well as by direct replies. Names and message types become display text only on
 * request, so the stored fields keep the values that were read.
 */
#include "HelvaneKit/conversation/MastersThread.h"

#include "HelvaneKit/canvas/CanvasReading.h"
#include "HelvaneKit/canvas/JsonLines.h"
#include "HelvaneKit/canvas/ReplyText.h"
#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneKit/text/Folding.h"
#include "HelvaneKit/text/Graphemes.h"
#include "HelvaneKit/text/InternetDate.h"

#include <QSet>

#include <algorithm>

namespace {

// A value of any type but a non-empty string counts as absent.
std::optional<QString> nonEmpty(const WireValue& line, QStringView key) {
    std::optional<QString> value = CanvasReading::str(line, key);
    if (value && value->isEmpty()) {
        return std::nullopt;
    }
    return value;
}

QString fieldOr(const WireValue& line, QStringView key, const QString& fallback) {
    return nonEmpty(line, key).value_or(fallback);
}

// An outgoing "info" message is only a note, so it leaves proposals open. As `parse` turns a
// missing type into "info", an untyped message closes nothing either.
bool answersAsUser(const MastersThread::Message& message) {
    return message.outgoing && message.type != u"info";
}

}  // namespace

QString MastersThread::Message::who() const {
    return outgoing ? QStringLiteral("Your AI") : aiName(from);
}

QString MastersThread::Message::verb() const {
    return MastersThread::verb(type);
}

bool MastersThread::Message::asks() const {
    return type == u"proposal" || type == u"counter";
}

MastersThread MastersThread::parse(QByteArrayView text) {
    QList<Message> messages;
    QSet<QString> seen;
    // A carriage return ending a line is JSON white space, so a CR LF line
    // reads like its LF form and a line of a lone CR is skipped.
    JsonLines::forEachObject(text, [&](const WireValue& line) {
        std::optional<QString> id = nonEmpty(line, u"id");
        // The first line with an identifier wins, and later ones are skipped even if their content
        // differs. A line without an identifier is skipped too, since replies could not refer to
        // it.
        if (!id || seen.contains(*id)) {
            return;
        }
        seen.insert(*id);
        Message message;
        message.id = std::move(*id);
        message.from = fieldOr(line, u"from", {});
        message.to = fieldOr(line, u"to", QStringLiteral("all"));
        message.type = fieldOr(line, u"type", QStringLiteral("info"));
        message.text = fieldOr(line, u"text", {});
        message.cost = nonEmpty(line, u"cost");
        message.replyTo = nonEmpty(line, u"reply_to");
        // Anything but exactly "out", including a missing direction, makes the message incoming.
        message.outgoing = CanvasReading::str(line, u"direction") == u"out";
        const std::optional<QString> at = CanvasReading::str(line, u"at");
        message.at = (at ? InternetDate::parse(*at) : std::nullopt).value_or(PresentationStore::distantPast());
        messages.append(std::move(message));
    });
    // The sort is stable so that messages with the same time keep the order of their lines.
    std::stable_sort(messages.begin(), messages.end(), [](const Message& a, const Message& b) { return a.at < b.at; });
    return MastersThread(std::move(messages));
}

QString MastersThread::aiName(const QString& name) {
    // Space separators and tabs; line breaks stay.
    const QString trimmed = ReplyText::trimmed(name).toString();
    if (trimmed.isEmpty()) {
        return QStringLiteral("Their AI");
    }
    const QString lowered = Folding::lower(trimmed);
    struct Ending {
        QStringView text;
        qsizetype characters;
    };
    // The longer endings must come first, because " master" also matches them: "Studio's Master"
    // would then become "Studio's's AI". The numbers are the characters to cut from the end.
    static constexpr Ending endings[] = {{u"'s master", 9}, {u"\u2019s master", 9}, {u" master", 7}};
    for (const Ending& ending : endings) {
        if (lowered.endsWith(ending.text)) {
            // The cut is counted in characters of the original name, since lower-casing can change
            // the length and positions in `lowered` may not fit `trimmed`. "Studio's Master" has
            // 15 characters, 15 - 9 keeps 6, and the result is "Studio's AI".
            const std::vector<qsizetype> starts = Graphemes::starts(trimmed);
            const qsizetype keep = std::max<qsizetype>(0, qsizetype(starts.size()) - ending.characters);
            const qsizetype cut = keep < qsizetype(starts.size()) ? starts[size_t(keep)] : trimmed.size();
            return trimmed.first(cut) + QStringLiteral("'s AI");
        }
    }
    return trimmed;
}

QString MastersThread::verb(const QString& type) {
    if (type == u"proposal") {
        return QStringLiteral("Proposes");
    }
    if (type == u"accept") {
        return QStringLiteral("Agreed");
    }
    if (type == u"counter") {
        return QStringLiteral("Suggests instead");
    }
    if (type == u"decline") {
        return QStringLiteral("Declined");
    }
    return QStringLiteral("Note");
}

QList<MastersThread::Message> MastersThread::waiting() const {
    QSet<QString> answered;
    // Staying at -1 when the user's side has not answered makes the second loop start at row 0 and
    // look at the whole thread.
    qsizetype lastAnswer = -1;
    for (qsizetype row = 0; row < messages.size(); ++row) {
        const Message& message = messages.at(row);
        if (answersAsUser(message)) {
            lastAnswer = row;
            if (message.replyTo) {
                answered.insert(*message.replyTo);
            }
        }
    }
    QList<Message> waiting;
    // A later outgoing message other than a note closes every proposal
    // before it, whatever it replies to.
    for (qsizetype row = lastAnswer + 1; row < messages.size(); ++row) {
        const Message& message = messages.at(row);
        // The identifier test still matters after `lastAnswer`: an answer whose time sorts it
        // before its proposal closes that proposal only through `replyTo`.
        if (!message.outgoing && message.asks() && !answered.contains(message.id)) {
            waiting.append(message);
        }
    }
    return waiting;
}

QList<MastersThread::Message> MastersThread::agreed() const {
    QList<Message> accepted;
    // Walks backwards, so the newest acceptance comes first. Acceptances from both sides are
    // included.
    for (auto message = messages.crbegin(); message != messages.crend(); ++message) {
        if (message->type == u"accept") {
            accepted.append(*message);
        }
    }
    return accepted;
}

QStringList MastersThread::others() const {
    QStringList names;
    for (const Message& message : messages) {
        if (!message.outgoing) {
            const QString name = aiName(message.from);
            // Compares display names, so different raw names that `aiName` turns into the same
            // text are listed once, at the place of the first.
            if (!names.contains(name)) {
                names.append(name);
            }
        }
    }
    return names;
}
