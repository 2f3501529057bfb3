#pragma once

#include "HelvaneUI/shell/AgentNetwork.h"

#include <QDateTime>
#include <QString>

// The network diagram's words: the one sentence the card reads as, the
// header's time of the last talk (always in English), and what each node
// and the last-talk row say.
namespace networktexts {

QString heading();
// "Who is working on this project: Ada, Ben; 5 helpers running", counting
// every helper, drawn or not.
QString spokenSentence(const AgentNetwork& network);
// "Last between AIs · 5 minutes ago" of the latest link; empty without links.
QString lastTalkTime(const AgentNetwork& network, const QDateTime& now);
// The first character of the name, in upper case.
QString initial(const AgentNetwork::Person& person);
// "You" for the user, else the name.
QString personName(const AgentNetwork::Person& person);
// What the AI does, else "Free" for the user's and "Their AI" for another's.
QString aiCaption(const AgentNetwork::Person& person);
// "Ada's AI" for the latest link's sender, "Their AI" when no person sent
// it; empty without links.
QString senderLabel(const AgentNetwork& network);

}  // namespace networktexts
