#pragma once

#include "HelvaneKit/canvas/CanvasView.h"
#include "HelvaneKit/conversation/ConversationMessage.h"

#include <QDateTime>
#include <QList>

#include <optional>

// Whether a newly arrived canvas may take the notch home now or has to
// wait, and which user turn a moment belongs to. Rules over their arguments
// only, usable on any thread.
class HomeOwnership {
public:
    enum class Admission {
        show,
        wait
    };

    HomeOwnership() = delete;

    // A user turn the user typed: neither a system note nor a hidden nudge.
    static bool isUsers(const ConversationMessage& turn);
    // The user turn a moment belongs to: among the sent user turns created
    // at or before `at`, the oldest still in flight at `now`, else the
    // latest.
    static std::optional<ConversationMessage> turn(const QDateTime& at, const QList<ConversationMessage>& turns,
                                                   const QDateTime& now);
    // The latest turn the user typed, created strictly after `since`.
    static std::optional<ConversationMessage> homeTurn(const QList<ConversationMessage>& turns, const QDateTime& since);
    // A new version of the canvas on screen always shows; so does any canvas
    // while the home has no turn. Otherwise the canvas shows only when it
    // belongs to a turn the user typed that is not older than the home's.
    static Admission admit(const CanvasView& canvas, const std::optional<ConversationMessage>& owner,
                           const std::optional<ConversationMessage>& home, const std::optional<CanvasView>& onScreen);
};
