/*
 * Turns workspace counts, conversation turns, agents and results into the values the notch's
 * surfaces show. The functions keep no state, so the same input gives the same answer. The sums
 * from totals() come first: activityState(), countsText(), topLine() and glow() all read that
 * struct, which is how attention items reach each of them. The result functions stand apart and
 * replace a missing project or content with a fallback text.
 */
#include "HelvaneUI/shell/NotchContentRules.h"

#include "HelvaneKit/results/ResultKinds.h"
#include "HelvaneUI/shell/NotchTexts.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace notchcontent {

Totals totals(const WorkspaceSnapshot& snapshot, qint64 attentionReady, qint64 attentionNeedsYou) {
    const ProjectProjection::Counters counters = snapshot.counters();
    return {counters.working, counters.ready + attentionReady, counters.needsYou + attentionNeedsYou};
}

// Someone waiting outranks running work: 4 working and 1 needing you gives attention, 4 and 0
// gives working. Ready results alone leave the state idle.
AssistantActivity activityState(const Totals& totals) {
    if (totals.needsYou > 0) {
        return AssistantActivity::attention;
    }
    return totals.working > 0 ? AssistantActivity::working : AssistantActivity::idle;
}

QString countsText(const Totals& totals) {
    QStringList parts{notchtexts::working(totals.working), notchtexts::readyCount(totals.ready)};
    if (totals.needsYou > 0) {
        parts.append(notchtexts::needsYouCount(totals.needsYou));
    }
    return parts.join(u" · "_s);
}

std::optional<QString> topLine(const Totals& totals, const QList<ConversationMessage>& messages,
                               const QList<AgentRow>& agents) {
    if (totals.needsYou > 0) {
        return notchtexts::needsYouReview();
    }
    // Turns are held oldest first, so walking backwards finds the newest assistant turn even when
    // the user has written since.
    for (auto message = messages.crbegin(); message != messages.crend(); ++message) {
        if (message->author == ConversationMessage::Author::assistant) {
            return message->text;
        }
    }
    for (const AgentRow& agent : agents) {
        if (agent.state.isActive()) {
            return agent.title + u" · "_s + agent.lastEvent;
        }
    }
    return std::nullopt;
}

// The mode is matched before the counts, so an arriving result keeps its success glow even while
// someone waits.
Glow glow(NotchMode mode, const Totals& totals) {
    switch (mode) {
    case NotchMode::resultArrival:
        return Glow::success;
    case NotchMode::approval:
    case NotchMode::urgent:
        return Glow::warning;
    default:
        return totals.needsYou >= 1 ? Glow::warning : Glow::warm;
    }
}

QColor warmGlow() {
    return QColor::fromRgb(207, 153, 125);
}

bool glows(NotchMode mode) {
    return mode != NotchMode::idle && mode != NotchMode::compact;
}

bool hasBorder(NotchMode mode) {
    return mode != NotchMode::idle;
}

bool castsShadow(NotchMode mode) {
    return glows(mode);
}

QList<AgentRow> liveCandidates(const QList<AgentRow>& agents) {
    QList<AgentRow> live;
    for (const AgentRow& agent : agents) {
        if (agent.state.isActive() || agent.state == TaskState::completed) {
            live.append(agent);
        }
    }
    return live;
}

// QList::last(n) requires at least n elements, so shorter lists are returned whole. With five
// turns, the third to fifth remain.
QList<ConversationMessage> lastMessages(const QList<ConversationMessage>& shown) {
    return shown.size() > messagesShown ? shown.last(messagesShown) : shown;
}

bool richArrival(const NotchResults& results) {
    return results.arrival && results.arrival->second.descriptor.has_value();
}

QString arrivalLine(const ResultContent& content) {
    return content.projectName.value_or(notchtexts::personal()) + u" · "_s + content.title;
}

QString rowLine(const ResultCatalog::InboxRow& row, const QHash<QString, QString>& projectNames) {
    const QString project = projectNames.value(row.record().projectId.value_or(QString()), notchtexts::personal());
    return project + u" · "_s + (row.content() ? row.content()->shortSummary : notchtexts::result());
}

QString rowSubtitle(const ResultCatalog::InboxRow& row) {
    return row.content() ? row.content()->title : ResultKinds::groupTitle(row.record().kind);
}

// Without a read revision, revision 0 counts as read and 1 as unread. Last read at 2, a record at
// revision 3 is unread again.
bool unread(const ResultRecord& record) {
    const std::optional<qint64>& read = record.receipt.lastReadRevision;
    return read ? *read < record.revision : record.revision > 0;
}

// A total equal to the row limit gives none, so the count in the text is at least 1.
std::optional<QString> moreInReady(qsizetype total) {
    if (total <= NotchResults::mostRows) {
        return std::nullopt;
    }
    return notchtexts::moreInReady(total - NotchResults::mostRows);
}

}  // namespace notchcontent
