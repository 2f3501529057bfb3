/*
 * Follows one shell and turns its host's canvas, its data and its actions into values for the
 * home's blocks. Setting a shell drops the contexts made for the last one, connects to the new one
 * and refreshes at once, without waiting for its first change signal. shown_ keeps the last canvas
 * and decides whether view_ is rebuilt.
 */
#include "HelvaneUI/canvas/ShellHomeCanvas.h"

#include "HelvaneUI/canvas/CanvasColumnModel.h"
#include "HelvaneUI/shell/ExpandedShellModel.h"
#include "HelvaneUI/shell/HomeAnswer.h"
#include "HelvaneUI/shell/LivingAnswerLayout.h"
#include "HelvaneUI/shell/ShellFollow.h"

// The living answer names the column's entry edges by these positions.
static_assert(int(LivingAnswerPlacement::Edge::top) == int(CanvasColumnModel::Edge::Top));
static_assert(int(LivingAnswerPlacement::Edge::leading) == int(CanvasColumnModel::Edge::Leading));
static_assert(int(LivingAnswerPlacement::Edge::bottom) == int(CanvasColumnModel::Edge::Bottom));
static_assert(int(LivingAnswerPlacement::Edge::trailing) == int(CanvasColumnModel::Edge::Trailing));

void ShellHomeCanvas::setShell(NotchShellModel* shell) {
    if (!followShell(this, shell_, shell)) {
        return;
    }
    // The cached contexts hold actions bound to the previous shell, so they must go before the new
    // shell's are asked for.
    contexts_.clear();
    if (shell) {
        connect(shell->host(), &ShellHost::canvasChanged, this, &ShellHomeCanvas::show);
        connect(shell, &NotchShellModel::dataChanged, this, &ShellHomeCanvas::shellDataChanged);
    }
    show();
    emit shellChanged();
    emit shellDataChanged();
}

CanvasShellData ShellHomeCanvas::shellData() const {
    return shell_ ? CanvasShellData(shell_->data()) : CanvasShellData();
}

CanvasContext ShellHomeCanvas::context(const QString& tail) {
    // The key is the name as given, so two names that both fall back to the leading tail still
    // have an entry each.
    const auto known = contexts_.constFind(tail);
    if (known != contexts_.constEnd()) {
        return *known;
    }
    CanvasActions actions;
    // Contexts are handed out by value and may outlive the shell; the QPointer makes a late send
    // or draft do nothing.
    QPointer<NotchShellModel> shell = shell_;
    actions.send = [shell](const QString& text) {
        if (shell) {
            shell->expanded()->canvasSend(text);
        }
    };
    actions.draft = [shell](const QString& text) {
        if (shell) {
            shell->expanded()->canvasDraft(text);
        }
    };
    // The constructor wants the allowed roots along with the actions, so a default context lends
    // its own.
    const CanvasContext plain;
    const CanvasContext context = CanvasContext({}, std::move(actions), plain.allowedRoots())
                                      .withBubbleTail(speechbubble::tailNamed(tail).value_or(BubbleTail::leading));
    contexts_.insert(tail, context);
    return context;
}

void ShellHomeCanvas::show() {
    const CanvasView* fresh = shell_ ? HomeAnswer::freshCanvas(shell_->host()->actions()) : nullptr;
    // Takes a copy, so that shown_ can be compared later without relying on the pointer from
    // freshCanvas.
    const std::optional<CanvasView> next = fresh ? std::optional(*fresh) : std::nullopt;
    if (next == shown_) {
        return;
    }
    shown_ = next;
    view_ = next ? CanvasViewValue(*next) : CanvasViewValue();
    emit viewChanged();
}
