/*
 * Joins a shell to the deck it owns, in two directions. The callbacks set once in the constructor
 * carry the deck's presses to whichever shell is current, and show pushes rows and folding back
 * whenever the shell or its host signals a change. The shell is not owned and may go away, so each
 * path tests the pointer when it runs.
 */
#include "HelvaneUI/activity/ShellHomeDeck.h"

#include "HelvaneUI/shell/ExpandedShellRules.h"
#include "HelvaneUI/shell/ShellControlActions.h"
#include "HelvaneUI/shell/ShellFollow.h"
#include "HelvaneUI/shell/ShellState.h"
#include "Platform/clock/Clock.h"

ShellHomeDeck::ShellHomeDeck(QObject* parent) : QObject(parent) {
    deck_.setOpenActivity([this] {
        if (shell_) {
            ShellControlActions::press(shell_->host()->actions(), ShellControlActions::Control::deckActivity);
        }
    });
    deck_.setOpenResult([this](const QString& id) {
        if (!shell_) {
            return;
        }
        // The id goes into the shell's state before the route opens, so it is already in place
        // when the Results route is requested.
        if (ShellState* state = shell_->shellState()) {
            state->setOpenResult(id);
        }
        shell_->host()->actions().openRoute(ShellRoute::results);
    });
    deck_.setStop([this](const QString& id) {
        if (shell_) {
            shell_->host()->stopNow(id);
        }
    });
}

// When followShell returns false the call ends there, which keeps the connections below from being
// made twice for one shell.
void ShellHomeDeck::setShell(NotchShellModel* shell) {
    if (!followShell(this, shell_, shell)) {
        return;
    }
    if (shell) {
        connect(shell, &NotchShellModel::dataChanged, this, &ShellHomeDeck::show);
        for (auto signal : {&ShellHost::liveWorkChanged, &ShellHost::compactChanged, &ShellHost::canvasChanged}) {
            connect(shell->host(), signal, this, &ShellHomeDeck::show);
        }
    }
    show();
    emit shellChanged();
}

void ShellHomeDeck::show() {
    if (!shell_) {
        deck_.setRows({});
        return;
    }
    const ShellActions& actions = shell_->host()->actions();
    // Worked out once, before the loop, so that all rows of one pass are judged by the same
    // answer.
    const bool goalsElsewhere =
        expandedshellrules::goalsShownElsewhere(actions, expandedshellrules::knownNotchHeight());
    QList<LiveDeck::Row> rows;
    for (const LiveDeck::Row& row : LiveDeck::rows(actions.now, shell_->data().liveResults, shell_->clock().now())) {
        if (expandedshellrules::keepsDeckRow(row.id, goalsElsewhere)) {
            rows.append(row);
        }
    }
    deck_.setRows(rows);
    deck_.setFolded(expandedshellrules::deckFolded(actions));
}
