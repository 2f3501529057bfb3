#pragma once

#include "HelvaneKit/conversation/MessageDelivery.h"

#include <QString>

// Every text the home answer's pieces show: the live turn steps, the reply
// bubble, the assistant's orb, the news line, the asked line and the
// earlier exchanges, and the home page around them.
namespace homeanswertexts {

// Live turn steps.
QString stepsLabel();
QString stepsFallback();
// "· 12 s", "· 1 min 15 s".
QString elapsed(qint64 seconds);

// Reply bubble.
QString showMore();
QString showLess();
QString openConversation();

// Assistant header.
QString talkToYourAI();
QString yourAI();
QString writing();
QString thinking();
// Focus placement: the line under the title while the answer is made.
QString working();

// News line.
QString newsHelp();
QString newsOnIt();
QString newsInChat();
QString newsAnswered();

// Asked line.
QString noteTitle();
QString showWholeMessage();
QString showLessMessage();
// The line under the user's question for each state of its delivery.
QString delivery(MessageDelivery delivery);

// Home page: the help of the control that puts the answer away.
QString putAwayHelp();

// Earlier exchanges.
QString earlierAnswerPrefix();
QString closeExchange();
QString showExchange();
QString readItAll();

}  // namespace homeanswertexts
