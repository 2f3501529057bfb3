/*
 * Translates presses on the shell's controls into calls on the host's callbacks, using two
 * constant tables: one from control to page, one from approval answer to a pair of flags. Nothing
 * is stored between calls, and the approval answers report whether the callback was reached.
 */
#include "HelvaneUI/shell/ShellControlActions.h"

#include <algorithm>
#include <utility>

namespace {

using Control = ShellControlActions::Control;
using Answer = ShellControlActions::Answer;

// Each Control needs a row here, because route() dereferences the search result without checking
// for the end.
constexpr std::pair<Control, ShellRoute> controlRoutes[] = {
    {Control::glanceReply, ShellRoute::home},      {Control::goalChip, ShellRoute::activity},
    {Control::deckActivity, ShellRoute::activity}, {Control::turnStrip, ShellRoute::chat},
    {Control::openConversation, ShellRoute::chat}, {Control::newsLine, ShellRoute::chat},
    {Control::readInChat, ShellRoute::chat},       {Control::assistantRow, ShellRoute::chat},
};

struct ApprovalAnswerFlags {
    Answer answer;
    bool allowed;
    bool always;
};

constexpr ApprovalAnswerFlags approvalAnswers[] = {
    {Answer::allow, true, false},
    {Answer::alwaysAllow, true, true},
    {Answer::deny, false, false},
};

}  // namespace

ShellRoute ShellControlActions::route(Control control) {
    return std::ranges::find(controlRoutes, control, &std::pair<Control, ShellRoute>::first)->second;
}

void ShellControlActions::press(const ShellActions& actions, Control control) {
    actions.openRoute(route(control));
}

void ShellControlActions::viewResult(const ShellActions& actions, const ResultRef& result) {
    actions.openResult(result);
}

bool ShellControlActions::answer(const ShellActions& actions, const ApprovalPrompt& prompt, Answer answer) {
    // Tested before the callback, so the host hears nothing of an answer the prompt does not
    // offer.
    if (answer == Answer::alwaysAllow && !prompt.alwaysAllowed) {
        return false;
    }
    const ApprovalAnswerFlags& flags = *std::ranges::find(approvalAnswers, answer, &ApprovalAnswerFlags::answer);
    actions.answerApproval(prompt.id, flags.allowed, flags.always);
    return true;
}

bool ShellControlActions::answer(const ShellActions& actions, const QString& approvalId, Answer answer) {
    const auto prompt = std::ranges::find(actions.approvals, approvalId, &ApprovalPrompt::id);
    // The end test comes first, so an unknown id returns false without being dereferenced. The
    // class name is spelled out because the parameter hides the function's name.
    return prompt != actions.approvals.end() && ShellControlActions::answer(actions, *prompt, answer);
}

void ShellControlActions::handoff(const ShellActions& actions, const QString& handoffId, bool done) {
    actions.handoffDone(handoffId, done);
}
