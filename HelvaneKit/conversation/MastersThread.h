#pragma once

#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The thread in which the user's AI and another person's AI negotiate about
// a project, read from text of one JSON object per line. A plain value: the
// host reads the text from wherever it keeps it and parses it here.
class MastersThread {
public:
    struct Message {
        QString id;
        // The sender's participant name as written ("" when absent).
        QString from;
        QString to = QStringLiteral("all");
        // "proposal", "accept", "counter", "decline" or "info" carry
        // meaning; any other type is kept as written.
        QString type = QStringLiteral("info");
        QString text;
        std::optional<QString> cost;
        // The id of the message this one answers.
        std::optional<QString> replyTo;
        QDateTime at;
        // Sent by the user's own AI.
        bool outgoing = false;

        // "Your AI" for the user's own AI, else the other side's AI name.
        QString who() const;
        QString verb() const;
        // A proposal or a counter-proposal, which wait for an answer.
        bool asks() const;

        bool operator==(const Message& other) const = default;
    };

    MastersThread() = default;
    explicit MastersThread(QList<Message> messages) : messages(std::move(messages)) {}

    // Reads UTF-8 text with one JSON object per line; never fails. Lines end
    // at line feeds, and a carriage return before the feed is dropped, so
    // text written with CR LF line ends reads the same. A line that is not
    // a JSON object, has no non-empty text "id", or repeats an earlier id is
    // skipped. Only string values count: any other type is absent. An "at"
    // that is not an RFC 3339 date and time (with or without a fraction)
    // gives the distant past. Messages come out by time, line order kept
    // among equal times.
    static MastersThread parse(QByteArrayView text);
    // The name to show for a participant's AI: "Dana's master" becomes
    // "Dana's AI"; an empty name is "Their AI".
    static QString aiName(const QString& name);
    // The verb shown for a message type.
    static QString verb(const QString& type);

    // The other side's proposals and counter-proposals that still wait for
    // the user's side: not answered by id by an outgoing message other than
    // a note, and with no outgoing message other than a note after them.
    QList<Message> waiting() const;
    // The "accept" messages of either side, last first.
    QList<Message> agreed() const;
    // The AI names of the other side, each once, in order of appearance.
    QStringList others() const;

    bool operator==(const MastersThread& other) const = default;

    QList<Message> messages;
};
