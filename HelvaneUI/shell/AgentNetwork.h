#pragma once

#include "HelvaneKit/following/ProviderKind.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

// Who works on a project: its people (each with their own AI), the helper
// agents working for it, and the messages the people's AIs sent one
// another, oldest first. A value the host builds and hands to the diagram;
// the rules below read nothing but the record and the time given.
struct AgentNetwork {
    struct Person {
        QString id;
        QString name;
        bool isMe = false;
        std::optional<ProviderKind> provider;
        // What the person's AI is doing now, in one short line.
        std::optional<QString> doing;
        bool operator==(const Person&) const = default;
    };
    struct Helper {
        QString id;
        std::optional<ProviderKind> provider;
        QString providerName;
        QString task;
        QDateTime since;
        bool operator==(const Helper&) const = default;
    };
    struct Link {
        QString id;
        // The sender's person id.
        QString from;
        // The receiver's person id, or "all" for every other person.
        QString to;
        QString kind;
        QString text;
        QDateTime at;
        bool operator==(const Link&) const = default;
    };
    // Two person indices, the lower first.
    using Pair = std::pair<int, int>;

    QList<Person> people;
    QList<Helper> helpers;
    QList<Link> links;

    // The index of the first person with that id.
    std::optional<int> personIndex(const QString& id) const;
    // The first person who is the user.
    std::optional<int> me() const;
    // The last link, whatever its time.
    std::optional<Link> latestLink() const;
    // Every pair of people whose AIs talked, once each, in the order of
    // their first message; a message to "all" pairs its sender with everyone.
    QList<Pair> pairs() const;
    // Whether either of the two sent the other (or everyone) a message less
    // than 600 seconds before `now`; a message dated later counts.
    bool recentTalk(int first, int second, const QDateTime& now) const;

    bool operator==(const AgentNetwork&) const = default;
};
