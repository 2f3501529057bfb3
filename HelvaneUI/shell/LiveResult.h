#pragma once

#include "Platform/result/Result.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// One result of an agent's job, as the shell's Results page lists it.
//
// JSON: the ten field names as keys, all written and all required when read
// (null is refused, unknown keys are ignored); "createdAt" is RFC 3339 in UTC
// with milliseconds out and any internet date in.
struct LiveResult {
    QString id;
    QString title;
    QString summary;
    QString projectId;
    QString projectName;
    // As named by its producer.
    QString kind;
    // The agent adapter that produced it.
    QString adapter;
    QDateTime createdAt;
    bool unread = true;
    QStringList evidence;

    // A one-line title for the job a prompt started: the first line of nine
    // characters or more, once spaces, tabs and the marks "#-*•> " are
    // trimmed, that does not open an instruction ("you are", "note:", ...),
    // cut before a sentence mark standing at position 13 or later and kept to
    // 70 characters; "Helper's work" when no line qualifies.
    static QString jobTitle(QStringView prompt);

    QJsonObject toJson() const;
    static platform::Result<LiveResult> fromJson(const QJsonObject& object);

    bool operator==(const LiveResult&) const = default;
};

size_t qHash(const LiveResult& result, size_t seed = 0);
