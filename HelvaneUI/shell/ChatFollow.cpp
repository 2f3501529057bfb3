/*
 * Remembers the last end state and the last turn count, and answers each report of geometry or
 * turns by comparing it with them.
 */
#include "HelvaneUI/shell/ChatFollow.h"

bool ChatFollow::isAtEnd(double contentY, double height, double contentHeight) {
    return contentY + height >= contentHeight - slack;
}

bool ChatFollow::observe(double contentY, double height, double contentHeight) {
    const bool atEnd = isAtEnd(contentY, height, contentHeight);
    if (atEnd == atEnd_) {
        return false;
    }
    atEnd_ = atEnd;
    return true;
}

bool ChatFollow::followsAfter(qsizetype shownCount, const std::optional<ConversationMessage>& last) {
    if (shownCount == count_) {
        return false;
    }
    // Stored before the check for a missing last turn, so the same count reported again is no
    // change.
    count_ = shownCount;
    if (!last) {
        return false;
    }
    const bool own = last->author == ConversationMessage::Author::user && !last->isSystemNote();
    return atEnd_ || own;
}
