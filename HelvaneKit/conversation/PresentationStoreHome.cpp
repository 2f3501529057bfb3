// What the notch home shows of the conversation: the focus, the earlier
// exchanges and the reply shown for a focus.
#include "HelvaneKit/conversation/GuiThread.h"
#include "HelvaneKit/conversation/PresentationStore.h"

HomeFocus PresentationStore::homeFocus(const QDateTime& since) const {
    requireGuiThread(this, "homeFocus");
    return HomeFocus::of(shown(), since,
                         HomeFocus::Newest{shownRowOf(index_.newestSaid()), shownRowOf(index_.newestQuestion())});
}

qsizetype PresentationStore::shownRowOf(qsizetype row) const {
    if (row < 0) {
        return -1;
    }
    // Without a hidden nudge every message is shown where it stands: no
    // walk back over the replies after a question long ago.
    if (index_.hiddenNudges() == 0) {
        return row;
    }
    // Counted from the end: the rows asked for are the newest of their kind.
    qsizetype shownRow = shownCount();
    for (qsizetype later = messages_.size() - 1; later >= row; --later) {
        shownRow -= messages_.at(later).isHiddenNudge() ? 0 : 1;
    }
    return shownRow;
}

QList<HomeExchange> PresentationStore::homeEarlier(const QDateTime& before, const QDateTime& since,
                                                   const QDateTime& now, qint64 limit) const {
    requireGuiThread(this, "homeEarlier");
    return HomeExchange::earlier(shown(), before, since, now, limit);
}

std::optional<ConversationMessage> PresentationStore::homeReply(const HomeFocus& focus) {
    if (focus.asked || !focus.news) {
        return focus.reply;
    }
    if (focus.news->author == ConversationMessage::Author::assistant) {
        return std::nullopt;
    }
    return focus.newsReply;
}
