/*
 * Holds the wording of the home answer's pieces in one place, as functions that build a fresh
 * string on each call. The fixed texts take no input; only the elapsed time and the delivery line
 * depend on an argument.
 */
#include "HelvaneUI/shell/HomeAnswerTexts.h"

using namespace Qt::StringLiterals;

namespace homeanswertexts {

QString stepsLabel() {
    return u"Assistant progress"_s;
}

QString stepsFallback() {
    return u"Thinking…"_s;
}

// Minutes are the largest unit: 59 gives "· 59 s", 60 gives "· 1 min 0 s" and 3675 gives "· 61 min
// 15 s".
QString elapsed(qint64 seconds) {
    if (seconds < 60) {
        return u"· %1 s"_s.arg(seconds);
    }
    return u"· %1 min %2 s"_s.arg(seconds / 60).arg(seconds % 60);
}

QString showMore() {
    return u"Show more"_s;
}

QString showLess() {
    return u"Show less"_s;
}

QString openConversation() {
    return u"Open conversation"_s;
}

QString talkToYourAI() {
    // The shell binds no key that puts the answer away, so the help names
    // none.
    return u"Talk to your AI"_s;
}

QString yourAI() {
    return u"Your AI"_s;
}

QString writing() {
    return u"Writing…"_s;
}

QString thinking() {
    return u"Thinking…"_s;
}

QString working() {
    return u"Working…"_s;
}

QString putAwayHelp() {
    return u"Put this answer away — it stays in Chat"_s;
}

QString newsHelp() {
    return u"Helvane told your AI something meanwhile; your answer stays here. Open it in Chat."_s;
}

QString newsOnIt() {
    return u"your AI is on it…"_s;
}

QString newsInChat() {
    return u"in Chat"_s;
}

QString newsAnswered() {
    return u"answered · Chat"_s;
}

QString noteTitle() {
    return u"Helvane → your AI"_s;
}

QString showWholeMessage() {
    return u"Show your whole message"_s;
}

QString showLessMessage() {
    return u"Show less"_s;
}

// The wording comes from `MessageDelivery` itself, so a change to a delivery's text belongs there.
QString delivery(MessageDelivery delivery) {
    return delivery.label();
}

QString earlierAnswerPrefix() {
    return u"→ "_s;
}

QString closeExchange() {
    return u"Close"_s;
}

QString showExchange() {
    return u"Show this answer"_s;
}

QString readItAll() {
    return u"Read it all in Chat"_s;
}

}  // namespace homeanswertexts
