#pragma once

#include "HelvaneKit/results/ResultRef.h"
#include "HelvaneUI/foundation/ShellRoute.h"
#include "HelvaneUI/shell/ApprovalPrompt.h"
#include "HelvaneUI/shell/HandoffPrompt.h"
#include "HelvaneUI/shell/ShellActions.h"

#include <QString>

// The shell's controls that hold no logic of their own: each press calls
// one of the host's callbacks once, with the argument the control fixes,
// and changes nothing of the shell itself. Every view that carries one of
// these controls acts through this table.
class ShellControlActions {
public:
    // The controls that open a page.
    enum class Control {
        // The latest reply the glance shows.
        glanceReply,
        goalChip,
        // The live deck's way to the Activity page.
        deckActivity,
        turnStrip,
        // "Open conversation" under a reply.
        openConversation,
        newsLine,
        // "Read it all in Chat" of an earlier exchange.
        readInChat,
        // "Your AI" of the Activity list.
        assistantRow
    };
    // The approval card's buttons: the primary "Allow" or "Pay", "Always
    // allow" and "Deny".
    enum class Answer {
        allow,
        alwaysAllow,
        deny
    };

    // The page a control opens.
    static ShellRoute route(Control control);
    static void press(const ShellActions& actions, Control control);
    // A catalogue row's View opens that result.
    static void viewResult(const ShellActions& actions, const ResultRef& result);
    // Answers the prompt; "Always allow" answers nothing for a prompt that
    // does not offer it. Whether the host was told.
    static bool answer(const ShellActions& actions, const ApprovalPrompt& prompt, Answer answer);
    // The prompt among the host's approvals with that id, answered.
    static bool answer(const ShellActions& actions, const QString& approvalId, Answer answer);
    // The hand-off card's `done` (true) and `cancel` (false).
    static void handoff(const ShellActions& actions, const QString& handoffId, bool done);
};
