#pragma once

#include "HelvaneKit/conversation/ConversationMessage.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <chrono>
#include <optional>

// The one-row strip that keeps the conversation in sight on another page:
// while a turn is in flight it says the AI is thinking (or what it does
// now); once an answer exists it shows the answer's first lines for a
// while, with a chip to show the files the answer names. Tested when the
// strip is built: nothing rebuilds it when the while runs out.
struct TurnStripLook {
    // An answer stays on the strip this long after it was written.
    static constexpr std::chrono::seconds answerShown{90};

    bool visible = false;
    bool thinking = false;
    // The thinking row's text: the live status, else "Thinking…".
    QString thinkingText;
    // The answer row's status line, while the answer streams and the store
    // has a status; empty otherwise.
    QString status;
    QString answer;
    // The raw name of the provider that wrote the answer; empty leaves the
    // mark to the provider the window holds for the user's AI.
    QString provider;
    bool fileChip = false;
    QString fileChipText;
    QStringList fileRefs;

    static TurnStripLook of(const std::optional<ConversationMessage>& turnInFlight,
                            const std::optional<ConversationMessage>& latestReply,
                            const std::optional<QString>& liveStatus, bool canShowFiles, const QDateTime& now);

    QVariantMap values() const;

    bool operator==(const TurnStripLook&) const = default;
};
