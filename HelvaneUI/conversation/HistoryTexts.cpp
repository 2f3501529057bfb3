/*
 * Builds the fixed wording of the history page, one plain function for each text, with no state
 * between calls. Only nothingMatches takes input, which it puts between curly quotes.
 */
#include "HelvaneUI/conversation/HistoryTexts.h"

namespace historytexts {

QString searchPlaceholder() {
    return QStringLiteral("Search conversations");
}

QString loadingList() {
    return QStringLiteral("Reading past conversations…");
}

QString noConversations() {
    return QStringLiteral(
        "No conversations yet. What you and your AI say, and every helper it starts, will be kept here.");
}

QString nothingMatches(const QString& query) {
    // The query is joined on, not filled in with arg(), so a typed “%1” shows up as it is and an
    // empty query gives an empty pair of quotes.
    return QStringLiteral("Nothing matches “") + query + QStringLiteral("”.");
}

QString invitation() {
    return QStringLiteral("Pick a conversation to read it");
}

QString opening() {
    return QStringLiteral("Opening…");
}

QString partialNotice() {
    return QStringLiteral("The full session wasn't found on this computer — here is what was asked and how it ended.");
}

QString askedLabel() {
    return QStringLiteral("Your AI asked");
}

QString showAll() {
    return QStringLiteral("Show all");
}

QString showLess() {
    return QStringLiteral("Show less");
}

}  // namespace historytexts
