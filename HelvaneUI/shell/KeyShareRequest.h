#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// Another person's AI asking the user for one of the user's stored keys.
struct KeyShareRequest {
    // One of the user's stored keys that could answer.
    struct Candidate {
        QString name;
        std::optional<QString> purpose;

        bool operator==(const Candidate&) const = default;
    };

    QString id;
    // The person whose AI asks.
    QString from;
    // The key asked for, in the asker's words.
    QString what;
    QString why;
    // The card puts it before the reason.
    std::optional<QString> project;
    // In the host's order.
    QList<Candidate> candidates;
    // The candidate chosen in advance on the card.
    std::optional<QString> suggested;
    // These three replace the card's own heading, button label and footnote.
    std::optional<QString> title;
    std::optional<QString> action;
    std::optional<QString> footnote;

    // The name of the candidate whose name and purpose, lower-cased, hold the
    // most words of the request (lower-cased, cut at every character that is
    // neither a letter nor a number, three characters or more, "api", "key",
    // "token", "the" and "for" ignored); the first listed among equals, none
    // when no word is found.
    static std::optional<QString> bestMatch(QStringView request, const QList<Candidate>& candidates);

    bool operator==(const KeyShareRequest&) const = default;
};

size_t qHash(const KeyShareRequest::Candidate& candidate, size_t seed = 0);
