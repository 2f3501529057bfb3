/*
 * Turns a conversation store, a view state, a visual shelf and a repository status into keyed list
 * rows. Setters and store signals lead to refresh(), which takes the newest window of messages,
 * has rowsOf() build the wanted rows and lets apply() change the current ones to match. It then
 * compares the shown count, the newest text's length and the live steps with their earlier values,
 * to ask the view to scroll, add to the unseen count or do nothing. The view reports its geometry
 * through scrolled(), and the end state kept from it steers those choices.
 */
#include "HelvaneUI/shell/ChatRows.h"

#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneUI/foundation/Connections.h"
#include "HelvaneUI/shell/ChatFollow.h"
#include "HelvaneUI/shell/ChatTexts.h"
#include "HelvaneUI/shell/ChatVisuals.h"
#include "HelvaneUI/shell/HomeAnswerTexts.h"
#include "HelvaneUI/shell/ShellViewState.h"

#include <algorithm>
#include <ranges>
#include <type_traits>

using namespace Qt::StringLiterals;

namespace {

// The newest `limit` shown messages in conversation order, and how many are
// shown in all; hidden nudges are never shown. Read from the end, so a long
// conversation costs no more than a short one.
std::pair<QList<ConversationMessage>, qsizetype> chatWindow(const PresentationStore* store, qsizetype limit) {
    if (!store) {
        return {};
    }
    QList<ConversationMessage> newestFirst;
    for (const ConversationMessage& message : std::views::reverse(store->messages())) {
        // The limit counts kept messages only: a limit of 2 over A, B, a hidden nudge and C gives
        // B and C.
        if (newestFirst.size() >= limit) {
            break;
        }
        if (!message.isHiddenNudge()) {
            newestFirst.append(message);
        }
    }
    std::ranges::reverse(newestFirst);
    // The total comes from the store, not the window, so the caller can tell how many messages lie
    // before the window.
    return {newestFirst, store->shownCount()};
}

// One spelling serves as the row's key and as the argument of repositoryWanted, so a listener can
// hand it straight to indexOf().
QString repositoryKey(const QUuid& id) {
    return id.toString(QUuid::WithoutBraces);
}

QVariantMap eachMappedToTrue(const QSet<QString>& keys) {
    QVariantMap map;
    for (const QString& key : keys) {
        map.insert(key, true);
    }
    return map;
}

}  // namespace

ChatRows::ChatRows(QObject* parent) : QAbstractListModel(parent) {}

void ChatRows::setStore(PresentationStore* store) {
    if (store_ == store) {
        return;
    }
    letGo(storeConnections_);
    store_ = store;
    if (store) {
        // All three signals lead to the same full rebuild; apply() then finds out which rows
        // really differ.
        for (auto signal : {&PresentationStore::messagesChanged, &PresentationStore::turnStepsChanged,
                            &PresentationStore::liveStatusChanged}) {
            storeConnections_.append(connect(store, signal, this, &ChatRows::refresh));
        }
    }
    // A conversation given anew counts nothing it already holds as new.
    const auto [window, shown] = chatWindow(store, 1);
    // Both baselines are set before refresh() so that it sees no growth. Coming from an empty
    // page, a store that already holds 40 messages would otherwise look like 40 arrivals.
    shownCount_ = shown;
    newestLength_ = window.isEmpty() ? -1 : window.last().text.size();
    refresh();
    // A conversation given anew opens at its end.
    if (const QString newest = newestId(); !newest.isEmpty()) {
        emit latestWanted(newest, false);
    }
}

void ChatRows::setViewState(ShellViewState* state) {
    if (state_ == state) {
        return;
    }
    letGo(stateConnections_);
    state_ = state;
    if (state) {
        stateConnections_ = {connect(state, &ShellViewState::chatLimitChanged, this, &ChatRows::refresh),
                             connect(state, &ShellViewState::chatUnseenChanged, this, &ChatRows::unseenChanged)};
    }
    // Sent for a null state too: the pill's visibility and text are both read from the state, so
    // they may change with it.
    emit unseenChanged();
    refresh();
}

void ChatRows::setShelf(const std::optional<VisualShelf>& shelf) {
    if (shelf_ != shelf) {
        shelf_ = shelf;
        refresh();
    }
}

void ChatRows::setRepositoryStatus(bool given, const std::optional<QUuid>& id) {
    // Worked out before the members are overwritten, as afterwards the two identities would be
    // equal.
    const bool newId = id && id != repositoryId_;
    if (given == repositoryGiven_ && id == repositoryId_) {
        return;
    }
    repositoryGiven_ = given;
    repositoryId_ = id;
    refresh();
    // Comes after refresh(), so the row already exists when a listener looks up its key.
    if (newId && given) {
        emit repositoryWanted(repositoryKey(*id));
    }
}

void ChatRows::setLooks(Looks looks) {
    looks_ = std::move(looks);
    // Cached bubbles are checked against their message alone, so without this an unchanged message
    // would keep the look made by the old functions.
    bubbles_.clear();
    refresh();
}

QHash<QString, QList<CanvasView>> ChatRows::visualsOf(const QList<ConversationMessage>& visible,
                                                      const std::optional<VisualShelf>& shelf) {
    QHash<QString, QList<CanvasView>> visuals;
    if (!shelf || shelf->items().isEmpty()) {
        return visuals;
    }
    for (const ConversationMessage& question : visible) {
        if (question.author != ConversationMessage::Author::user) {
            continue;
        }
        const QList<CanvasView> views = shelf->views(question.clientRequestId);
        if (views.isEmpty()) {
            continue;
        }
        // Searching from the end finds the newest answer. With answers a1 and then a2 visible, the
        // canvases go under a2; with neither visible, they stay under the question.
        const auto answer = std::ranges::find_if(std::views::reverse(visible),
                                                 [&](const ConversationMessage& m) { return m.answers(question); });
        const QString key =
            answer != std::views::reverse(visible).end() ? answer->clientRequestId : question.clientRequestId;
        // Appended, not assigned, so views already filed under the same key are kept and come
        // first.
        visuals[key].append(views);
    }
    return visuals;
}

int ChatRows::rowCount(const QModelIndex& parent) const {
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant ChatRows::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_.size()) {
        return {};
    }
    const Row& row = rows_.at(index.row());
    switch (role) {
    case KindRole:
        return int(row.kind);
    case KeyRole:
        return row.key;
    case EntryRole:
        return row.entry;
    case OpenRole:
        return eachMappedToTrue(openVisuals_.value(row.key));
    case SeenRole:
        return eachMappedToTrue(seenVisuals_.value(row.key));
    case ArrangedRole:
        return arrangedVisuals_.value(row.key);
    case ShapeRole:
        return row.kind == Kind::Message ? row.entry.value(u"look"_s).toMap().value(u"form"_s).toString() : QString();
    default:
        return {};
    }
}

QHash<int, QByteArray> ChatRows::roleNames() const {
    return {{KindRole, "kind"},        {KeyRole, "key"},          {EntryRole, "entry"},
            {OpenRole, "openVisuals"}, {SeenRole, "seenVisuals"}, {ArrangedRole, "visualOrders"},
            {ShapeRole, "shape"}};
}

bool ChatRows::unseenShown() const {
    return state_ && state_->chatUnseen() >= 1;
}

QString ChatRows::unseenText() const {
    return chattexts::newMessages(std::max(1, state_ ? state_->chatUnseen() : 0));
}

QString ChatRows::newestId() const {
    // Searched from the end, because steps and repository rows can stand below the last message.
    for (const Row& row : std::views::reverse(rows_)) {
        if (row.kind == Kind::Message) {
            return row.key;
        }
    }
    return {};
}

QVariantMap ChatRows::stepsEntry() const {
    const int steps = stepsRow();
    return steps < 0 ? QVariantMap() : rows_.at(steps).entry;
}

int ChatRows::turnEndOf(const QString& key) const {
    const int row = indexOf(key);
    // Only the row directly below counts. With messages in rows 0 and 1 and the steps in row 2,
    // the key of row 1 gives 2 and the key of row 0 gives 0.
    const bool stepsFollow = row >= 0 && rows_.at(row).kind == Kind::Message && row + 1 < rows_.size() &&
                             rows_.at(row + 1).kind == Kind::Steps;
    return stepsFollow ? row + 1 : row;
}

int ChatRows::indexOf(const QString& key) const {
    for (qsizetype row = 0; row < rows_.size(); ++row) {
        const Row& candidate = rows_.at(row);
        // Note, earlier and steps rows carry fixed words as keys, so they are left out and cannot
        // be mistaken for a message id.
        if ((candidate.kind == Kind::Message || candidate.kind == Kind::Repository) && candidate.key == key) {
            return int(row);
        }
    }
    return -1;
}

QString ChatRows::showEarlier() {
    if (!state_) {
        return {};
    }
    // Read before the limit grows, since chatLimitChanged leads to refresh(), which can put older
    // messages in front. Searching by kind skips the earlier button above the first message.
    const auto first = std::ranges::find(rows_, Kind::Message, &Row::kind);
    const QString remembered = first != rows_.end() ? first->key : QString();
    state_->showEarlierChat();
    return remembered;
}

void ChatRows::scrolled(double offset, double height, double contentHeight) {
    // Kept even without a view state, because turnGrew() and turnEndToKeepInView() still work from
    // it.
    offset_ = offset;
    if (!state_) {
        return;
    }
    const bool atEnd = ChatFollow::isAtEnd(offset, height, contentHeight);
    // Acts only when the end is reached or left. With a height of 600 and content of 1000, an
    // offset of 352 is at the end and 351 is not, given the slack of 48.
    if (atEnd != state_->chatAtBottom()) {
        state_->setChatAtBottom(atEnd);
        if (atEnd) {
            state_->setChatUnseen(0);
        }
    }
}

bool ChatRows::atEnd() const {
    // Without a view state the list counts as at its end, so it follows new turns.
    return !state_ || state_->chatAtBottom();
}

int ChatRows::stepsRow() const {
    const auto steps = std::ranges::find(rows_, Kind::Steps, &Row::kind);
    return steps == rows_.end() ? -1 : int(std::distance(rows_.begin(), steps));
}

bool ChatRows::turnGrew(int row) {
    // The check for a negative row matters: stepsRow() and indexOf() give -1 when nothing is
    // found, and a row of -1 would match them.
    const bool inNewestTurn = row >= 0 && (row == stepsRow() || row == indexOf(newestId()));
    if (!inNewestTurn || !atEnd()) {
        return false;
    }
    // Several rows may grow before the frame; the first offset is kept so that a move up is
    // measured from before all of them.
    if (!grewAt_) {
        grewAt_ = offset_;
    }
    return true;
}

int ChatRows::turnEndToKeepInView() {
    // One point of tolerance: from 400, an offset of 399.5 still counts as unmoved, while 398
    // means the list was moved up.
    const bool movedUp = grewAt_ && offset_ < *grewAt_ - 1;
    // Cleared on both outcomes, so the next growth records a fresh offset.
    grewAt_.reset();
    if (movedUp) {
        return -1;
    }
    const QString newest = newestId();
    return newest.isEmpty() ? stepsRow() : turnEndOf(newest);
}

void ChatRows::appeared() {
    if (state_) {
        state_->setChatUnseen(0);
    }
    if (const QString newest = newestId(); !newest.isEmpty()) {
        emit latestWanted(newest, false);
    }
}

void ChatRows::pillPressed() {
    if (state_) {
        state_->setChatUnseen(0);
    }
    if (const QString newest = newestId(); !newest.isEmpty()) {
        emit latestWanted(newest, true);
    }
}

// Gate for the three calls that change a visual's state: they act only on a listed message whose
// current entry has a chip of that key, so nothing is stored for rows that do not show it.
std::optional<int> ChatRows::offering(const QString& row, const QString& canvas) const {
    const auto at = std::ranges::find_if(rows_, [&](const Row& r) { return r.kind == Kind::Message && r.key == row; });
    if (at == rows_.end()) {
        return std::nullopt;
    }
    const bool offered = std::ranges::any_of(at->entry.value(u"visuals"_s).toList(), [&](const QVariant& chip) {
        return chip.toMap().value(u"key"_s).toString() == canvas;
    });
    return offered ? std::optional(int(std::distance(rows_.begin(), at))) : std::nullopt;
}

void ChatRows::toggleVisual(const QString& row, const QString& canvas) {
    const std::optional<int> at = offering(row, canvas);
    if (!at) {
        return;
    }
    QSet<QString>& open = openVisuals_[row];
    // remove() reports whether the canvas was open, so a single call both closes it and tells when
    // to open it instead.
    if (!open.remove(canvas)) {
        open.insert(canvas);
    }
    // Rows with nothing open keep no entry. The reference `open` is dead once its entry is
    // removed, so it must not be used below.
    if (open.isEmpty()) {
        openVisuals_.remove(row);
    }
    emit dataChanged(index(*at), index(*at), {OpenRole});
}

void ChatRows::visualSeen(const QString& row, const QString& canvas) {
    const std::optional<int> at = offering(row, canvas);
    // A repeated report changes nothing and sends no signal.
    if (!at || seenVisuals_.value(row).contains(canvas)) {
        return;
    }
    seenVisuals_[row].insert(canvas);
    emit dataChanged(index(*at), index(*at), {SeenRole});
}

void ChatRows::arrangeVisual(const QString& row, const QString& canvas, const QVariant& order) {
    const std::optional<int> at = offering(row, canvas);
    if (!at) {
        return;
    }
    QVariantList positions;
    // Each position becomes an int, so the comparison below and the role's readers meet one number
    // type. A null order gives an empty list, which means the canvas's own order.
    for (const QVariant& position : order.toList()) {
        positions.append(position.toInt());
    }
    // A canvas with no stored order reads as an empty list, so resetting one that was never
    // arranged ends here too.
    if (arrangedVisuals_.value(row).value(canvas).toList() == positions) {
        return;
    }
    QVariantMap& arranged = arrangedVisuals_[row];
    if (positions.isEmpty()) {
        arranged.remove(canvas);
    } else {
        arranged.insert(canvas, positions);
    }
    if (arranged.isEmpty()) {
        arrangedVisuals_.remove(row);
    }
    emit dataChanged(index(*at), index(*at), {ArrangedRole});
}

template <typename Kept>
void ChatRows::keepShownVisuals(QHash<QString, Kept>& kept, const QHash<QString, QList<CanvasView>>& visuals) {
    for (auto it = kept.begin(); it != kept.end();) {
        // A row without visuals gives an empty list, so everything kept for it goes.
        const QList<CanvasView> shown = visuals.value(it.key());
        const auto gone = [&](const QString& canvas) {
            return std::ranges::none_of(shown, [&](const CanvasView& view) { return view.key() == canvas; });
        };
        // The two containers hand their predicate different things: a set gives the key itself, a
        // map gives an iterator to the entry.
        if constexpr (std::is_same_v<Kept, QSet<QString>>) {
            it->removeIf(gone);
        } else {
            it->removeIf([&](const typename Kept::iterator& canvas) { return gone(canvas.key()); });
        }
        // erase() returns the next valid iterator, so the walk goes on after an emptied row is
        // dropped.
        it = it->isEmpty() ? kept.erase(it) : std::next(it);
    }
}

void ChatRows::refresh() {
    const qsizetype limit = state_ ? state_->chatLimit() : ShellViewState::chatPage;
    const auto [window, shown] = chatWindow(store_, limit);
    // The end state and the steps are read before apply(), which replaces the steps entry and
    // whose row changes can make the view report new geometry.
    const bool atBottom = atEnd();
    const QVariantMap stepsBefore = stepsEntry();
    apply(rowsOf(window, shown));
    // The old baseline is taken and the new one stored in one step, before the scroll requests
    // below, so a listener that leads back here does not count the same messages twice.
    const qsizetype shownBefore = std::exchange(shownCount_, shown);
    const std::optional<ConversationMessage> newest = window.isEmpty() ? std::nullopt : std::optional(window.last());
    const qsizetype lengthBefore = std::exchange(newestLength_, newest ? newest->text.size() : -1);
    if (shown > shownBefore) {
        // The user's own turn brings the list down even from further up; a system note by the same
        // author does not.
        const bool mine = newest->author == ConversationMessage::Author::user && !newest->isSystemNote();
        if (atBottom || mine) {
            emit latestWanted(newest->clientRequestId, false);
        } else if (state_) {
            // From 12 shown to 14 with one already unseen, the count becomes 3.
            state_->setChatUnseen(state_->chatUnseen() + int(shown - shownBefore));
        }
    } else if (newest && atBottom && (lengthBefore != newestLength_ || stepsEntry() != stepsBefore)) {
        // No message was added, but the newest text changed its length or the steps entry differs.
        // An edit that keeps the length sends nothing.
        emit newestGrew(newest->clientRequestId);
    }
}

QList<ChatRows::Row> ChatRows::rowsOf(const QList<ConversationMessage>& window, qsizetype shown) {
    QList<Row> rows;
    if (shown == 0 && !repositoryGiven_) {
        rows.append({Kind::Note, u"note"_s, {{u"text"_s, chattexts::emptyNote()}}});
    }
    // With 75 shown and a window of 30, the button's text is given 45.
    if (shown > window.size()) {
        rows.append({Kind::Earlier, u"earlier"_s, {{u"text"_s, chattexts::showEarlier(shown - window.size())}}});
    }
    const QHash<QString, QList<CanvasView>> visuals = visualsOf(window, shelf_);
    // Forgotten here without a signal; apply() announces these roles together with the changed
    // entry.
    keepShownVisuals(openVisuals_, visuals);
    keepShownVisuals(seenVisuals_, visuals);
    keepShownVisuals(arrangedVisuals_, visuals);
    QSet<QString> kept;
    for (const ConversationMessage& message : window) {
        kept.insert(message.clientRequestId);
        rows.append(
            {Kind::Message, message.clientRequestId, messageEntry(message, visuals.value(message.clientRequestId))});
    }
    // Messages outside the window lose their cached bubble, so the cache never outgrows the
    // window.
    for (auto it = bubbles_.begin(); it != bubbles_.end();) {
        it = kept.contains(it.key()) ? std::next(it) : bubbles_.erase(it);
    }
    if (store_) {
        const std::optional<ConversationMessage> reply = store_->latestReply();
        const bool writing = reply && reply->delivery == MessageDelivery::working;
        const QStringList steps = store_->liveSteps();
        // The row stays after the turn is no longer in flight as long as the latest reply is still
        // working and there are steps to list.
        if (store_->turnInFlight() || (!steps.isEmpty() && writing)) {
            // A missing status is passed as an explicit null, since an invalid QVariant would
            // reach QML as undefined.
            const std::optional<QString>& current = store_->liveStatus();
            rows.append(
                {Kind::Steps,
                 u"steps"_s,
                 {{u"steps"_s, steps},
                  {u"current"_s, current ? QVariant(*current) : QVariant::fromValue(nullptr)},
                  {u"fallback"_s, writing ? chattexts::writingTheAnswer() : homeanswertexts::stepsFallback()}}});
        }
    }
    if (repositoryGiven_ && repositoryId_) {
        rows.append({Kind::Repository, repositoryKey(*repositoryId_), {{u"id"_s, repositoryKey(*repositoryId_)}}});
    }
    return rows;
}

QVariantMap ChatRows::messageEntry(const ConversationMessage& message, const QList<CanvasView>& visuals) {
    auto bubble = bubbles_.find(message.clientRequestId);
    // The look function runs again only for a new or changed message, so a refresh caused by one
    // streaming reply leaves the other bubbles alone.
    if (bubble == bubbles_.end() || bubble->message != message) {
        QVariantMap look = looks_.bubble(message);
        QVariantMap plainEntry{{u"id"_s, message.clientRequestId}, {u"look"_s, look}, {u"visuals"_s, QVariantList()}};
        bubble = bubbles_.insert(message.clientRequestId, {message, std::move(look), std::move(plainEntry)});
    }
    // Without visuals the stored map itself is shared, which makes the comparison in apply()
    // cheap.
    if (visuals.isEmpty()) {
        return bubble->plainEntry;
    }
    QVariantList chips;
    // Chips are built anew on each call, so a changed canvas shows even when the message's cached
    // look is reused.
    for (const CanvasView& view : visuals) {
        chips.append(QVariantMap{{u"key"_s, view.key()},
                                 {u"label"_s, ChatVisuals::label(view)},
                                 {u"canvas"_s, looks_.canvas(view)},
                                 {u"openHelp"_s, chattexts::closeVisual()},
                                 {u"closedHelp"_s, chattexts::showVisual()}});
    }
    return {{u"id"_s, message.clientRequestId}, {u"look"_s, bubble->look}, {u"visuals"_s, chips}};
}

void ChatRows::apply(const QList<Row>& next) {
    // Kind and key make a row the same row; a differing entry is an update in place, which lets
    // its delegate live on.
    const auto same = [](const Row& a, const Row& b) { return a.kind == b.kind && a.key == b.key; };
    // Rows that left, from the end so the places before stay true.
    for (qsizetype row = rows_.size() - 1; row >= 0; --row) {
        if (std::ranges::none_of(next, [&](const Row& n) { return same(n, rows_.at(row)); })) {
            beginRemoveRows({}, int(row), int(row));
            rows_.removeAt(row);
            endRemoveRows();
        }
    }
    // Rows before `at` already match `next`. From A, B, C to B, D, C: A has left above, B stays, D
    // is not found further down and is inserted, and C then matches.
    for (qsizetype at = 0; at < next.size(); ++at) {
        const Row& wanted = next.at(at);
        if (at < rows_.size() && same(rows_.at(at), wanted)) {
            if (rows_.at(at).entry != wanted.entry) {
                rows_[at].entry = wanted.entry;
                // The three visual roles go along with the entry, because rowsOf() may have
                // dropped canvases kept for this row.
                emit dataChanged(index(int(at)), index(int(at)), {EntryRole, OpenRole, SeenRole, ArrangedRole});
            }
            continue;
        }
        // A row further down that belongs here moved: it leaves its place
        // and comes in anew.
        for (qsizetype later = at + 1; later < rows_.size(); ++later) {
            if (same(rows_.at(later), wanted)) {
                // Each change to rows_ sits between its begin and end call, one row at a time, so
                // views see a consistent count throughout.
                beginRemoveRows({}, int(later), int(later));
                rows_.removeAt(later);
                endRemoveRows();
                break;
            }
        }
        // Reached by new and moved rows alike. From A, B to B, A: B leaves place 1, enters at 0,
        // and A then matches at 1.
        beginInsertRows({}, int(at), int(at));
        rows_.insert(at, wanted);
        endInsertRows();
    }
}
