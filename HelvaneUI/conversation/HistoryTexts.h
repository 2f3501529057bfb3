#pragma once

#include <QString>

// Every text the history page and its reader show.
namespace historytexts {

QString searchPlaceholder();
QString loadingList();
QString noConversations();
// "Nothing matches “…”." with the query as typed.
QString nothingMatches(const QString& query);
QString invitation();
QString opening();
QString partialNotice();
QString askedLabel();
QString showAll();
QString showLess();

}  // namespace historytexts
