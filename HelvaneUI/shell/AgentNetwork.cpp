/*
 * Answers who talked with whom by scanning the lists of people and links from the front. Links
 * name people by id while callers work with indices, so pairs() goes from ids to indices through
 * personIndex(), and recentTalk() goes the other way. Nothing is cached, so an index is good only
 * until the people list changes.
 */
#include "HelvaneUI/shell/AgentNetwork.h"

#include <algorithm>

namespace {

const QString everyone = QStringLiteral("all");

}  // namespace

std::optional<int> AgentNetwork::personIndex(const QString& id) const {
    for (int index = 0; index < people.size(); ++index) {
        if (people[index].id == id) {
            return index;
        }
    }
    return std::nullopt;
}

std::optional<int> AgentNetwork::me() const {
    for (int index = 0; index < people.size(); ++index) {
        if (people[index].isMe) {
            return index;
        }
    }
    return std::nullopt;
}

std::optional<AgentNetwork::Link> AgentNetwork::latestLink() const {
    if (links.isEmpty()) {
        return std::nullopt;
    }
    return links.last();
}

QList<AgentNetwork::Pair> AgentNetwork::pairs() const {
    QList<Pair> result;
    for (const Link& link : links) {
        const std::optional<int> sender = personIndex(link.from);
        // A link whose sender matches no person gives no pair, even when it is addressed to all.
        if (!sender) {
            continue;
        }
        QList<int> targets;
        if (link.to == everyone) {
            for (int index = 0; index < people.size(); ++index) {
                if (index != *sender) {
                    targets.append(index);
                }
            }
        } else if (const std::optional<int> receiver = personIndex(link.to)) {
            targets.append(*receiver);
        }
        for (const int target : targets) {
            // Putting the lower index first makes a reply the same pair as the message it answers:
            // 2 to 0 and 0 to 2 both give (0, 2), which contains() then finds.
            const Pair pair(std::min(*sender, target), std::max(*sender, target));
            if (!result.contains(pair)) {
                result.append(pair);
            }
        }
    }
    return result;
}

bool AgentNetwork::recentTalk(int first, int second, const QDateTime& now) const {
    if (first < 0 || second < 0 || first >= people.size() || second >= people.size()) {
        return false;
    }
    const QString& a = people[first].id;
    const QString& b = people[second].id;
    for (const Link& link : links) {
        const bool fromPair = link.from == a || link.from == b;
        const bool toPair = link.to == a || link.to == b || link.to == everyone;
        // A message exactly 600,000 ms old no longer counts.
        if (fromPair && toPair && link.at.msecsTo(now) < 600'000) {
            return true;
        }
    }
    return false;
}
