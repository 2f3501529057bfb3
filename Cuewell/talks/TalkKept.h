#pragma once

#include "Cuewell/talks/Flow.h"
#include "Platform/result/Result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// What "talk.json" keeps of a talk: the deck's files, its flow, the
// prompter's script, the talk's length and where its slides are shown.
struct TalkKept {
    QStringList files;
    std::optional<Flow> flow;
    QString script;
    std::optional<int> minutes;
    // "here", "there" or "text"; another word reads as "here".
    QString place;

    // One JSON object; absent values are left out.
    QByteArray toJson() const;
    // Fails on anything but a JSON object with "files" (texts), "script"
    // and "place" (texts), an optional "flow" in its strict form and an
    // optional whole "minutes".
    static platform::Result<TalkKept> fromJson(const QByteArray& bytes);

    bool operator==(const TalkKept&) const = default;
};
