#pragma once

#include "HelvaneKit/connect/AgentRow.h"
#include "HelvaneKit/connect/WorkspaceSnapshot.h"
#include "HelvaneKit/conversation/ConversationMessage.h"
#include "HelvaneUI/foundation/AssistantActivity.h"
#include "HelvaneUI/shell/NotchMode.h"
#include "HelvaneUI/shell/NotchResults.h"

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

// The rules of the notch's mode surfaces: what they count, which line they
// lead with, how they glow and what their result rows say.
namespace notchcontent {

// The counts the surfaces show: the snapshot's with the attention centre's
// added to the ready and needs-you ones.
struct Totals {
    qint64 working = 0;
    qint64 ready = 0;
    qint64 needsYou = 0;

    bool operator==(const Totals&) const = default;
};

Totals totals(const WorkspaceSnapshot& snapshot, qint64 attentionReady, qint64 attentionNeedsYou);
AssistantActivity activityState(const Totals& totals);
// "3 working · 2 ready", with " · 1 needs you" only while someone waits.
QString countsText(const Totals& totals);
// The waiting notice, else the newest assistant turn, else the first agent
// at work as its title and last event, else none.
std::optional<QString> topLine(const Totals& totals, const QList<ConversationMessage>& messages,
                               const QList<AgentRow>& agents);

// Which colour the panel glows in: the palette's success or warning, or the
// fixed warm one.
enum class Glow {
    success,
    warning,
    warm
};
Glow glow(NotchMode mode, const Totals& totals);
QColor warmGlow();
// Idle and compact neither glow nor cast a shadow; idle has no border.
bool glows(NotchMode mode);
bool hasBorder(NotchMode mode);
bool castsShadow(NotchMode mode);

// The agents the activity surface may list: those a runner holds and the
// completed ones, in the snapshot's order.
QList<AgentRow> liveCandidates(const QList<AgentRow>& agents);
// The conversation's last three shown turns, oldest first.
QList<ConversationMessage> lastMessages(const QList<ConversationMessage>& shown);
constexpr qsizetype messagesShown = 3;

// The arrival is drawn rich when its content has a descriptor.
bool richArrival(const NotchResults& results);
// The project (or "Personal"), " · " and the title.
QString arrivalLine(const ResultContent& content);
// The row's project (by the names given, "Personal" when not among them),
// " · " and its summary, or "Result" without content.
QString rowLine(const ResultCatalog::InboxRow& row, const QHash<QString, QString>& projectNames);
// The content's title, or the kind's group title without content.
QString rowSubtitle(const ResultCatalog::InboxRow& row);
// Never read at a revision above 0, or read at an older revision.
bool unread(const ResultRecord& record);
// "+N more in Ready" while more results are ready than listed; none otherwise.
std::optional<QString> moreInReady(qsizetype total);

}  // namespace notchcontent
