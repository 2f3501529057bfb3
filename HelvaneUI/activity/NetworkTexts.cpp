/*
 * Builds the words of the network diagram from an AgentNetwork value: each function reads what it
 * is given and returns a new string, with no state kept between calls. lastTalkTime and
 * senderLabel both start from latestLink(), so the time and the sender shown together describe the
 * same link when both get the same network, and both are empty when there is none.
 */
#include "HelvaneUI/activity/NetworkTexts.h"

#include "HelvaneUI/activity/AllowanceTexts.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace networktexts {
namespace {

const QString otherAI = u"Their AI"_s;

}  // namespace

QString heading() {
    return u"Who's working"_s;
}

QString spokenSentence(const AgentNetwork& network) {
    QStringList names;
    for (const AgentNetwork::Person& person : network.people) {
        names.append(person.name);
    }
    return u"Who is working on this project: "_s + names.join(u", "_s) + u"; "_s +
           QString::number(network.helpers.size()) + u" helpers running"_s;
}

QString lastTalkTime(const AgentNetwork& network, const QDateTime& now) {
    const std::optional<AgentNetwork::Link> latest = network.latestLink();
    if (!latest) {
        return {};
    }
    return u"Last between AIs · "_s + allowancetexts::relativeIn(latest->at, now, u"en"_s);
}

QString initial(const AgentNetwork::Person& person) {
    if (person.name.isEmpty()) {
        return {};
    }
    // A character outside the basic plane takes two UTF-16 units, so both are kept: cutting after
    // one would leave half a character. The size check covers a lone high surrogate at the end of
    // the name.
    const qsizetype length = person.name.front().isHighSurrogate() && person.name.size() > 1 ? 2 : 1;
    return person.name.left(length).toUpper();
}

QString personName(const AgentNetwork::Person& person) {
    return person.isMe ? u"You"_s : person.name;
}

QString aiCaption(const AgentNetwork::Person& person) {
    if (person.doing) {
        return *person.doing;
    }
    return person.isMe ? u"Free"_s : otherAI;
}

QString senderLabel(const AgentNetwork& network) {
    const std::optional<AgentNetwork::Link> latest = network.latestLink();
    if (!latest) {
        return {};
    }
    // The user's own link also gets the name here, not "You" as in personName.
    if (const std::optional<int> sender = network.personIndex(latest->from)) {
        return network.people[*sender].name + u"'s AI"_s;
    }
    return otherAI;
}

}  // namespace networktexts
