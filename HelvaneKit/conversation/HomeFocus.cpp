/*
 * Finds the turns the notch home shows by searching row numbers from the newest turn backwards,
 * and copies a turn only once it passes the `since` test. The newest question splits the list: its
 * reply and any later news are looked up after it, and without a question the news comes from the
 * newest note. The in-flight tests then work on the copied turns, so they tell the state at the
 * time the focus was built.
 */
#include "HelvaneKit/conversation/HomeFocus.h"

#include "HelvaneKit/conversation/PresentationStore.h"
#include "Platform/clock/Clock.h"

namespace {

using Author = ConversationMessage::Author;
using Turns = QList<ConversationMessage>;

constexpr qsizetype none = -1;

// An assistant turn that names no turn it answers and is not a platform
// notice.
bool unaddressed(const ConversationMessage& turn) {
    return turn.author == Author::assistant && !turn.replyTo && !turn.isHelvaneNotice();
}

// Searches the half-open range from `from` up to but not including `to`, newest first. An empty
// range gives `none`, so callers may pass `row + 1` even for the last row.
template <typename Test>
qsizetype lastIndex(const Turns& turns, qsizetype from, qsizetype to, Test&& test) {
    for (qsizetype row = to - 1; row >= from; --row) {
        if (test(turns.at(row))) {
            return row;
        }
    }
    return none;
}

// The last turn after `row` that answers it; when none does, the last
// unaddressed reply after it and before `end`.
qsizetype answerTo(const Turns& turns, qsizetype row, qsizetype end) {
    const ConversationMessage& asked = turns.at(row);
    const qsizetype direct =
        lastIndex(turns, row + 1, turns.size(), [&](const ConversationMessage& turn) { return turn.answers(asked); });
    return direct != none ? direct : lastIndex(turns, row + 1, end, unaddressed);
}

}  // namespace

HomeFocus HomeFocus::of(const Turns& shown, const QDateTime& since) {
    auto byUser = [](const ConversationMessage& turn) { return turn.author == Author::user; };
    return of(shown, since,
              Newest{lastIndex(shown, 0, shown.size(), byUser),
                     lastIndex(shown, 0, shown.size(), [](const ConversationMessage& turn) {
                         return turn.author == Author::user && !turn.isSystemNote();
                     })});
}

HomeFocus HomeFocus::of(const Turns& shown, const QDateTime& since, Newest newest) {
    // Takes `none` as well as a row, so search results can be passed in unchecked. Each field is
    // tested on its own: a question from before `since` is dropped while its later reply can
    // remain.
    auto after = [&](qsizetype row) -> std::optional<ConversationMessage> {
        if (row == none || shown.at(row).createdAt <= since) {
            return std::nullopt;
        }
        return shown.at(row);
    };
    auto byUser = [](const ConversationMessage& turn) { return turn.author == Author::user; };
    auto noteAnswer = [&](qsizetype note) { return answerTo(shown, note, shown.size()); };

    HomeFocus focus;
    const qsizetype question = newest.question;
    if (question == none) {
        // Every user turn left is a system note.
        if (const qsizetype note = newest.said; note != none) {
            focus.news = after(note);
            focus.newsReply = after(noteAnswer(note));
        } else {
            focus.reply = after(lastIndex(shown, 0, shown.size(), [](const ConversationMessage& turn) {
                return turn.author == Author::assistant && !turn.isHelvaneNotice();
            }));
        }
        return focus;
    }

    // An unaddressed reply belongs to the question only up to the next user
    // turn (a system note).
    qsizetype nextUser = question + 1;
    while (nextUser < shown.size() && !byUser(shown.at(nextUser))) {
        ++nextUser;
    }
    focus.asked = after(question);
    focus.reply = after(answerTo(shown, question, nextUser));

    // The search starts after the question, so news older than the question is not shown beside
    // it.
    const qsizetype news = lastIndex(shown, question + 1, shown.size(), [](const ConversationMessage& turn) {
        return turn.isHelvaneNotice() || turn.isSystemNote();
    });
    if (news == none) {
        return focus;
    }
    focus.news = after(news);
    if (shown.at(news).isSystemNote()) {
        focus.newsReply = after(noteAnswer(news));
    }
    return focus;
}

std::optional<ConversationMessage> HomeFocus::owner() const {
    if (asked) {
        return asked;
    }
    // A platform notice is an assistant turn and so never owns the home.
    if (news && news->author == Author::user) {
        return news;
    }
    return std::nullopt;
}

bool HomeFocus::askedInFlight() const {
    if (!asked || asked->delivery == MessageDelivery::completed || asked->delivery == MessageDelivery::failed) {
        return false;
    }
    // A question dated in the future gives a negative wait, which counts as inside the window.
    const qint64 waited = asked->createdAt.msecsTo(platform::Clock::shared().now());
    if (waited >= std::chrono::milliseconds(PresentationStore::answerWindow).count()) {
        return false;
    }
    // A reply in any state but `working` ends the wait, even if the question's own delivery has
    // not reached `completed`.
    return !reply || reply->delivery == MessageDelivery::working;
}

bool HomeFocus::newsInFlight() const {
    return news && news->author == Author::user && !newsReply && news->delivery != MessageDelivery::failed &&
           news->delivery != MessageDelivery::completed;
}
