/*
 * Pairs user turns with replies in one walk over the turns, then filters the pairs by time and
 * cuts them to the limit. Pairing comes first because notes and questions outside the time range
 * must still take their own replies; filtering earlier would let those replies fall to another
 * question.
 */
#include "HelvaneKit/conversation/HomeExchange.h"

namespace {

struct Entry {
    ConversationMessage asked;
    std::optional<ConversationMessage> reply;
    bool note = false;
};

}  // namespace

QList<HomeExchange> HomeExchange::earlier(const QList<ConversationMessage>& shown, const QDateTime& before,
                                          const QDateTime& since, const QDateTime& now, qint64 limit) {
    if (limit <= 0) {
        return {};
    }
    QList<Entry> entries;
    for (const ConversationMessage& turn : shown) {
        if (turn.author == ConversationMessage::Author::user) {
            entries.append({turn, std::nullopt, turn.isSystemNote()});
            continue;
        }
        if (entries.isEmpty() || turn.text.isEmpty() || turn.isHelvaneNotice()) {
            continue;
        }
        // The latest entry the reply answers, else the latest entry; a
        // later reply replaces an earlier one.
        qsizetype target = entries.size() - 1;
        for (qsizetype row = entries.size() - 1; row >= 0; --row) {
            if (turn.answers(entries.at(row).asked)) {
                target = row;
                break;
            }
        }
        entries[target].reply = turn;
    }

    // In milliseconds, 10,800,000. A question exactly that old is already left out, as the
    // comparison below is strict.
    const qint64 window = std::chrono::milliseconds(recentWindow).count();
    QList<HomeExchange> kept;
    for (Entry& entry : entries) {
        const QDateTime& created = entry.asked.createdAt;
        if (!entry.note && created > since && created < before && created.msecsTo(now) < window) {
            kept.append({std::move(entry.asked), std::move(entry.reply)});
        }
    }
    // The cut keeps the end of the list, so the latest questions survive. The size test also keeps
    // `last` within the list and the cast in range.
    return kept.size() > limit ? kept.last(static_cast<qsizetype>(limit)) : kept;
}
