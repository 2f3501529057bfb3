/*
 * Supplies the fixed wording of the talk notch through inline functions, so several sources can
 * include the header without duplicate definitions. The functions take no input and hold no state;
 * choosing between them is the caller's part, as TalkNotchModel::waiting() does for the folded
 * pill.
 */
#pragma once

#include <QString>

// Every text of the talk notch, in one place.
namespace talknotchtexts {

// The folded pill.
inline QString systemAsking() {
    // While a request runs this line wins over the other two pill texts, whatever way is chosen.
    return QStringLiteral("The system is asking…");
}
inline QString bringTheAnswer() {
    return QStringLiteral("Got the answer? Bring it here");
}
inline QString goOn() {
    // The fallback of the pill, used for every way other than Ask.
    return QStringLiteral("Go on");
}

// The offer page.
inline QString offerTitle() {
    return QStringLiteral("One more thing: how do you talk?");
}
inline QString offerLine() {
    // The two literals are joined as they stand, so the space after "so" is what keeps "so what"
    // apart.
    return QStringLiteral("Talk about something for half a minute, if you like. Your AI works out how you talk, so "
                          "what it gives you to read sounds like you.");
}
inline QString anyTime() {
    return QStringLiteral("You can change it any time.");
}
inline QString thatsMe() {
    return QStringLiteral("That's me");
}
inline QString notNow() {
    return QStringLiteral("Not now");
}

// The place page.
inline QString learnedTitle() {
    return QStringLiteral("Got it. Change it any time");
}
inline QString waitingTitle() {
    return QStringLiteral("Whenever you like");
}
inline QString learnedLine() {
    return QStringLiteral("From now on the words it writes follow how you talk. It's here:");
}
inline QString waitingLine() {
    return QStringLiteral("How you talk is waiting here:");
}
inline QString theTray() {
    return QStringLiteral("The tray");
}
inline QString settings() {
    return QStringLiteral("Settings");
}
inline QString you() {
    return QStringLiteral("You");
}
inline QString startUsingIt() {
    return QStringLiteral("Start using it");
}

}  // namespace talknotchtexts
