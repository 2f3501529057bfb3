#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringView>

#include <optional>

// Whether a short chat message of the user ("done", "buy milk is done",
// "süt al bitti") marks one of the open to-dos done, and which. English and
// Turkish side by side; nothing is kept between calls.
class TodoConfirmation {
public:
    TodoConfirmation() = delete;

    struct OpenTodo {
        QString id;
        QString text;
    };

    // Longest message read, in characters; a longer one marks nothing.
    static constexpr qsizetype longestMessage = 200;

    // Whole messages that declare a to-do done without naming it.
    static const QSet<QString>& bare();

    // The id of the one open to-do the message marks done: a bare phrase
    // confirms `asked` when it is open; otherwise the message must name
    // exactly one open to-do (the same id listed twice counts once). None
    // for a question, a line feed, a long or ambiguous message.
    static std::optional<QString> match(QStringView message, const QList<OpenTodo>& open,
                                        const std::optional<QString>& asked);
};
