/*
 * Either bound is enough alone: 320 characters with four line feeds is still short.
 */
#include "HelvaneUI/conversation/AskedCardLook.h"

#include "HelvaneKit/text/Graphemes.h"

namespace askedcardlook {

bool isLong(const QString& question) {
    return Graphemes::count(question) > longestShort || question.count(u'\n') > mostLineFeeds;
}

}  // namespace askedcardlook
