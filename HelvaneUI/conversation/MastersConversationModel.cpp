/*
 * Turns a message thread into two row lists: cards for the messages waiting for an answer and
 * bubbles for the latest part of the thread. Each setter stores its value and calls relook, which
 * rebuilds both lists from scratch and leaves it to KeyedRowList to pass on only what differs. The
 * user's answers go out as signals after checks against the waiting messages, the permissions and
 * the shared book of answers. That book also decides what a card shows, so it must be written
 * before the lists are rebuilt.
 */
#include "HelvaneUI/conversation/MastersConversationModel.h"

#include "HelvaneKit/text/DayCalendar.h"
#include "HelvaneUI/conversation/MastersAnswers.h"
#include "HelvaneUI/conversation/MastersTexts.h"

#include <QColor>

#include <algorithm>

using namespace masterstexts;

namespace {

// Scales the tint's own alpha instead of setting it: a tint at 0.5 faded by 0.08 ends at 0.04.
QColor faded(const QString& type, double opacity) {
    QColor colour = tint(type);
    colour.setAlphaF(float(colour.alphaF() * opacity));
    return colour;
}

}  // namespace

// The role names must match the keys that foldOf, cardOf and rowOf put in their maps; a value
// whose name is missing here can't be read by a delegate.
MastersConversationModel::MastersConversationModel(QObject* parent)
    : QObject(parent),
      answers_(&MastersAnswers::shared()),
      cards_(new KeyedRowList({"key", "title", "tint", "fill", "edge", "when", "text", "folds", "folded", "foldTitle",
                               "cost", "sent", "answers", "drafts"},
                              this)),
      rows_(new KeyedRowList({"key", "day", "speaker", "verb", "tint", "chipFill", "time", "outgoing", "forYou",
                              "forYouHelp", "fill", "text", "folds", "folded", "foldTitle", "cost", "accessibleLabel"},
                             this)) {}

// The unfolded ids and the window size carry over, so an update of the thread doesn't fold or
// shorten what the user has opened.
void MastersConversationModel::setThread(const MastersThread& thread) {
    thread_ = thread;
    waiting_ = thread_.waiting();
    relook();
}

void MastersConversationModel::setProject(const QString& project) {
    project_ = project;
    relook();
}

void MastersConversationModel::setCanTell(bool can) {
    canTell_ = can;
    relook();
}

void MastersConversationModel::setCanDraft(bool can) {
    canDraft_ = can;
    relook();
}

void MastersConversationModel::setCanShare(bool can) {
    canShare_ = can;
    relook();
}

void MastersConversationModel::setNow(const QDateTime& now) {
    now_ = now;
    relook();
}

// The pointer is kept and read for each waiting card, so it must not be null and the book must
// stay alive as long as it is set here.
void MastersConversationModel::setAnswers(MastersAnswers* answers) {
    answers_ = answers;
    relook();
}

void MastersConversationModel::showEarlier() {
    if (limit_ >= thread_.messages.size()) {
        return;
    }
    // The step may carry limit_ past the number of messages; relook then starts at 0. The older
    // rows come before the ones shown, so the row list inserts them and the view keeps its items.
    limit_ += windowStep;
    relook();
}

void MastersConversationModel::toggleFold(const QString& id) {
    // open_ holds the ids the user unfolded. remove returns false when the id wasn't there, and
    // then it is added.
    if (!open_.remove(id)) {
        open_.insert(id);
    }
    relook();
}

void MastersConversationModel::agree(const QString& id) {
    answer(id, true);
}

void MastersConversationModel::decline(const QString& id) {
    answer(id, false);
}

// Nothing is recorded when the message isn't waiting, telling is off, an answer exists or no
// instruction can be made, so the buttons stay usable in the last case.
void MastersConversationModel::answer(const QString& id, bool agreeing) {
    const std::optional<MastersThread::Message> message = waitingMessage(id);
    if (!message || !canTell_ || answers_->told(project_, id)) {
        return;
    }
    const Decision decision = agreeing ? Decision::agree : Decision::decline;
    const std::optional<QString> text = instruction(*message, project_, decision);
    if (!text) {
        return;
    }
    // Recorded before the signal, so a second click, or a handler that calls back in, finds the
    // answer and stops. The relook between them swaps the card's buttons for the sent line.
    answers_->record(project_, id, decisionWord(decision));
    relook();
    emit tellRequested(*text);
}

void MastersConversationModel::tellMyAi(const QString& id) {
    const std::optional<MastersThread::Message> message = waitingMessage(id);
    // A draft is no answer: nothing is recorded, the buttons stay, and the user can ask for a
    // draft again.
    if (message && canTell_ && canDraft_ && !answers_->told(project_, id)) {
        emit draftRequested(draft(*message, project_));
    }
}

void MastersConversationModel::openSharing() {
    if (canShare_) {
        emit sharingRequested();
    }
}

// Returns a copy, which stays valid if a handler sets a new thread and so replaces waiting_. An id
// that has stopped waiting gives none.
std::optional<MastersThread::Message> MastersConversationModel::waitingMessage(const QString& id) const {
    const auto found = std::find_if(waiting_.cbegin(), waiting_.cend(),
                                    [&](const MastersThread::Message& message) { return message.id == id; });
    if (found == waiting_.cend()) {
        return std::nullopt;
    }
    return *found;
}

QString MastersConversationModel::participants() const {
    // The namespace is spelled out because the method of the same name would hide the function.
    return masterstexts::participants(thread_.others());
}

QString MastersConversationModel::messageCount() const {
    return thread_.messages.isEmpty() ? QString() : masterstexts::messageCount(thread_.messages.size());
}

QString MastersConversationModel::trust() const {
    return masterstexts::trust(project_);
}

QString MastersConversationModel::sharingTitle() const {
    return canShare_ ? QStringLiteral("Sharing") : QString();
}

QString MastersConversationModel::emptyText() const {
    return thread_.messages.isEmpty() ? emptyThread() : QString();
}

QString MastersConversationModel::showEarlierTitle() const {
    // With 130 messages and a limit of 50 this offers 80 earlier ones; a negative result means the
    // whole thread is shown.
    const qsizetype hidden = thread_.messages.size() - limit_;
    return hidden > 0 ? masterstexts::showEarlier(hidden) : QString();
}

// The part cards and bubbles share. The text is always handed over whole, with `folded` telling
// the view to cut it. Both kinds of row look in the same open_, so unfolding a waiting message's
// card unfolds its bubble too, though each has its own line limit.
QVariantMap MastersConversationModel::foldOf(const MastersThread::Message& message, int lines) const {
    const bool long_ = folds(message.text, lines);
    const bool folded = long_ && !open_.contains(message.id);
    return {{QStringLiteral("text"), message.text},
            {QStringLiteral("folds"), long_},
            {QStringLiteral("folded"), folded},
            {QStringLiteral("foldTitle"), !long_   ? QString()
                                          : folded ? QStringLiteral("Show all")
                                                   : QStringLiteral("Show less")},
            {QStringLiteral("cost"), message.cost ? costLine(*message.cost) : QString()}};
}

QVariantMap MastersConversationModel::cardOf(const MastersThread::Message& message) const {
    QVariantMap card = foldOf(message, cardLines);
    const std::optional<QString> told = answers_->told(project_, message.id);
    // Once an answer is in the book, both kinds of button go, whatever the permissions say.
    const bool answering = canTell_ && !told;
    card.insert({{QStringLiteral("key"), message.id},
                 {QStringLiteral("title"), message.who() + QStringLiteral(" is waiting for an answer")},
                 {QStringLiteral("tint"), tint(message.type)},
                 {QStringLiteral("fill"), faded(message.type, 0.08)},
                 {QStringLiteral("edge"), faded(message.type, 0.25)},
                 {QStringLiteral("when"), relativeTime(message.at, now_)},
                 {QStringLiteral("sent"), told ? sentLine(*told, message.who()) : QString()},
                 {QStringLiteral("answers"), answering && safeId(message.id)},
                 {QStringLiteral("drafts"), answering && canDraft_}});
    return card;
}

// `day` is empty for a message that follows another of the same day, so only the first of each day
// carries a label.
QVariantMap MastersConversationModel::rowOf(const MastersThread::Message& message, const QString& day) const {
    QVariantMap row = foldOf(message, bubbleLines);
    row.insert({{QStringLiteral("key"), message.id},
                {QStringLiteral("day"), day},
                {QStringLiteral("speaker"), message.who()},
                {QStringLiteral("verb"), message.verb()},
                {QStringLiteral("tint"), tint(message.type)},
                {QStringLiteral("chipFill"), faded(message.type, 0.14)},
                {QStringLiteral("time"), clockTime(message.at)},
                {QStringLiteral("outgoing"), message.outgoing},
                {QStringLiteral("forYou"), message.outgoing ? QStringLiteral("· for you") : QString()},
                {QStringLiteral("forYouHelp"), QStringLiteral("Your AI sent this on your behalf")},
                {QStringLiteral("fill"), QColor::fromRgbF(1, 1, 1, message.outgoing ? 0.085f : 0.05f)},
                {QStringLiteral("accessibleLabel"),
                 message.who() + QStringLiteral(", ") + message.verb() + QStringLiteral(": ") + message.text}});
    return row;
}

// The cards come from all waiting messages, so one that is older than the window still gets its
// card.
void MastersConversationModel::relook() {
    QList<QVariantMap> cards;
    QList<QVariantMap> rows;
    if (!thread_.messages.isEmpty()) {
        for (const MastersThread::Message& message : waiting_) {
            cards.append(cardOf(message));
        }
        const DayCalendar calendar = DayCalendar::current();
        // 130 messages with a limit of 50 start at index 80; 30 messages would give -20, which
        // becomes 0.
        const qsizetype first = std::max<qsizetype>(0, thread_.messages.size() - limit_);
        for (qsizetype index = first; index < thread_.messages.size(); ++index) {
            const MastersThread::Message& message = thread_.messages.at(index);
            // The first row shown gets a label even in the middle of a day. Testing it first also
            // keeps index - 1 from being read at 0. When earlier messages appear, that row may
            // lose its label, which changes its values but not its key.
            const bool newDay = index == first || !calendar.sameDay(message.at, thread_.messages.at(index - 1).at);
            rows.append(rowOf(message, newDay ? dayLabel(message.at, now_) : QString()));
        }
    }
    // Both lists are up to date before lookChanged, so its handlers see rows that agree with the
    // other properties.
    cards_->replace(cards);
    rows_->replace(rows);
    emit lookChanged();
}
