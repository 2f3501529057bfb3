/*
 * Gathers the notch's mode, store, workspace snapshot, results, media and arrivals into one flat
 * map, `look_`, that the surfaces draw from. Setters store their input and, except for the
 * callbacks, run `refresh()`, as do the followed signals of the store and its attention center.
 * `refresh()` rebuilds the whole map from three parts and signals only a real difference. In the
 * other direction, the surfaces' controls call methods that pass plain values or result references
 * on to the callbacks in `actions_`. The setters and those methods begin with `requireGuiThread`.
 */
#include "HelvaneUI/shell/NotchContentModel.h"

#include "HelvaneKit/conversation/GuiThread.h"
#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneUI/foundation/SymbolName.h"
#include "HelvaneUI/shell/NotchContentRules.h"
#include "HelvaneUI/shell/NotchTexts.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// The switch has no default, so a compiler that checks enum switches can point out a newly added
// kind; until it gets its own case, such a kind would be named "fixture".
QString notchProvenanceName(const DataProvenance& provenance) {
    switch (provenance.kind) {
    case DataProvenance::Case::connect:
        return u"connect"_s;
    case DataProvenance::Case::localRunner:
        return u"localRunner"_s;
    case DataProvenance::Case::fixture:
        break;
    }
    return u"fixture"_s;
}

// Flattens an agent to plain values, with the provider and the state as their raw values, so that
// rows can be compared inside the look and read directly by QML.
QVariantMap notchLiveRow(const AgentRow& agent) {
    return {{u"id"_s, agent.id},
            {u"provider"_s, agent.provider.rawValue()},
            {u"title"_s, agent.title},
            {u"projectName"_s, agent.projectName},
            {u"state"_s, agent.state.rawValue()},
            {u"lastEvent"_s, agent.lastEvent}};
}

QVariantMap notchTransportButton(const QString& symbol, const QString& label, const QString& command) {
    return {{u"symbol"_s, symbol}, {u"label"_s, label}, {u"command"_s, command}};
}

}  // namespace

NotchContentModel::NotchContentModel(QObject* parent) : QObject(parent) {
    replyPreview_.setCompact(true);
    // Fills the look at once, so that a model without store, results or media already has every
    // key the surfaces read.
    refresh();
}

void NotchContentModel::setMode(NotchMode mode) {
    requireGuiThread(this, "NotchContentModel::setMode");
    if (mode_ != mode) {
        mode_ = mode;
        refresh();
    }
}

void NotchContentModel::setStore(PresentationStore* store) {
    requireGuiThread(this, "NotchContentModel::setStore");
    // Everything the old store and its attention center send here is cut before the pointer is
    // replaced. Setting the same store again therefore does not double the connections, and a
    // store that was replaced can no longer trigger a refresh.
    if (store_) {
        disconnect(store_, nullptr, this, nullptr);
        disconnect(store_->attention(), nullptr, this, nullptr);
    }
    store_ = store;
    replyPreview_.setStore(store);
    // A null store is allowed: nothing is connected, and the refresh below falls back to zero
    // counts, no messages and no plan.
    if (store) {
        for (auto changed : {&PresentationStore::messagesChanged, &PresentationStore::selectedScopeChanged,
                             &PresentationStore::policyChanged, &PresentationStore::planChanged}) {
            connect(store, changed, this, &NotchContentModel::refresh);
        }
        // The attention center sends its own signals, so its counts and preview need connections
        // beside the store's.
        for (auto changed : {&AttentionCenter::readyCountChanged, &AttentionCenter::needsYouCountChanged,
                             &AttentionCenter::lastPreviewChanged}) {
            connect(store->attention(), changed, this, &NotchContentModel::refresh);
        }
    }
    refresh();
}

PresentationStore* NotchContentModel::store() const {
    return store_;
}

void NotchContentModel::setSnapshot(const WorkspaceSnapshot& snapshot) {
    requireGuiThread(this, "NotchContentModel::setSnapshot");
    if (!(snapshot_ == snapshot)) {
        snapshot_ = snapshot;
        // Sent before the refresh, so a directly connected listener reads the new snapshot but
        // still the old look; `lookChanged` tells when the look has followed.
        emit inputsChanged();
        refresh();
    }
}

void NotchContentModel::setActions(NotchActions actions) {
    requireGuiThread(this, "NotchContentModel::setActions");
    // Nothing is compared, since `std::function` has no equality between two callables, and
    // nothing is refreshed, since no value in the look depends on the callbacks. The reply preview
    // gets the same set so that both reach the same host.
    actions_ = actions;
    replyPreview_.setActions(std::move(actions));
}

void NotchContentModel::setMedia(const std::optional<MediaState>& media) {
    requireGuiThread(this, "NotchContentModel::setMedia");
    if (media_ != media) {
        media_ = media;
        refresh();
    }
}

void NotchContentModel::setArrivals(int arrivals) {
    requireGuiThread(this, "NotchContentModel::setArrivals");
    if (arrivals_ != arrivals) {
        arrivals_ = arrivals;
        refresh();
    }
}

void NotchContentModel::setResults(const NotchResults& results) {
    requireGuiThread(this, "NotchContentModel::setResults");
    if (!(results_ == results)) {
        results_ = results;
        emit inputsChanged();
        refresh();
    }
}

void NotchContentModel::setHasPlayerSettings(bool has) {
    requireGuiThread(this, "NotchContentModel::setHasPlayerSettings");
    if (hasPlayerSettings_ != has) {
        // The only value this flag changes is the `mediaEmpty` text.
        hasPlayerSettings_ = has;
        refresh();
    }
}

void NotchContentModel::openWorkspace() const {
    requireGuiThread(this, "NotchContentModel::openWorkspace");
    // This callback and the ones below are called without a check. An empty `std::function` would
    // throw `std::bad_function_call`, so a callback with nothing to do must be a callable that
    // does nothing, as the defaults in `NotchActions` are.
    actions_.openWorkspace();
}

void NotchContentModel::collapse() const {
    requireGuiThread(this, "NotchContentModel::collapse");
    actions_.collapse();
}

void NotchContentModel::expand() const {
    requireGuiThread(this, "NotchContentModel::expand");
    actions_.expand();
}

void NotchContentModel::approvePlan(const QString& planId, qint64 revision) const {
    requireGuiThread(this, "NotchContentModel::approvePlan");
    actions_.approvePlan(planId, revision);
}

void NotchContentModel::reviewPlan() const {
    requireGuiThread(this, "NotchContentModel::reviewPlan");
    actions_.reviewPlan();
}

void NotchContentModel::openResult() const {
    requireGuiThread(this, "NotchContentModel::openResult");
    actions_.openResult();
}

void NotchContentModel::openSecureAction() const {
    requireGuiThread(this, "NotchContentModel::openSecureAction");
    actions_.openSecureAction();
}

void NotchContentModel::mediaCommand(const QString& command) const {
    requireGuiThread(this, "NotchContentModel::mediaCommand");
    actions_.mediaCommand(command);
}

void NotchContentModel::openArrival() const {
    requireGuiThread(this, "NotchContentModel::openArrival");
    // A click may come after the arrival is gone; it then does nothing.
    if (results_.arrival) {
        actions_.openResultRef(results_.arrival->first.ref());
    }
}

void NotchContentModel::openRow(const QString& resultId) const {
    requireGuiThread(this, "NotchContentModel::openRow");
    // Searches all the rows held, not just the ones drawn, and opens the first with that id. An id
    // that has left the list meanwhile is ignored.
    for (const ResultCatalog::InboxRow& row : results_.rows) {
        if (row.id() == resultId) {
            actions_.openResultRef(row.record().ref());
            return;
        }
    }
}

void NotchContentModel::openReady() const {
    requireGuiThread(this, "NotchContentModel::openReady");
    actions_.openReady();
}

// The messages have their own signal, so a new message does not have to change the look, and a
// change in the look does not announce the messages again.
void NotchContentModel::refresh() {
    // This must come before the look is built, because `surfacesLook()` reads `lastMessages_` to
    // decide on the hint.
    const QList<ConversationMessage> last =
        notchcontent::lastMessages(store_ ? store_->shown() : QList<ConversationMessage>());
    if (last != lastMessages_) {
        lastMessages_ = last;
        emit lastMessagesChanged();
    }
    // The three parts share one map, and inserting a map overwrites equal keys. A key added to one
    // part must therefore not occur in another, or the later part silently wins.
    QVariantMap look = panelLook();
    look.insert(countsLook());
    look.insert(surfacesLook());
    if (look != look_) {
        look_ = look;
        emit lookChanged();
    }
}

// The shape and light of the panel follow from the mode, except for the glow, which also depends
// on the totals.
QVariantMap NotchContentModel::panelLook() const {
    // `countsLook()` computes the same totals from the same inputs within one refresh, so the glow
    // and the counts agree; a change to the arguments here belongs there too.
    const notchcontent::Totals totals = notchcontent::totals(snapshot_, store_ ? store_->attention()->readyCount() : 0,
                                                             store_ ? store_->attention()->needsYouCount() : 0);
    const QSizeF size = notchmode::size(mode_);
    return {{u"width"_s, size.width()},
            {u"height"_s, size.height()},
            {u"cornerRadius"_s, notchmode::cornerRadius(mode_)},
            {u"motion"_s, static_cast<int>(notchmode::motion(mode_))},
            {u"glow"_s, static_cast<int>(notchcontent::glow(mode_, totals))},
            {u"glows"_s, notchcontent::glows(mode_)},
            {u"bordered"_s, notchcontent::hasBorder(mode_)},
            {u"shadowed"_s, notchcontent::castsShadow(mode_)},
            {u"fixedHeight"_s, mode_ == NotchMode::conversation}};
}

// Texts and numbers come from one set of totals. With two items needing the user, `compactText` is
// the need-you text for 2 whatever is working or ready; with none, it gives the working and ready
// counts.
QVariantMap NotchContentModel::countsLook() const {
    const notchcontent::Totals totals = notchcontent::totals(snapshot_, store_ ? store_->attention()->readyCount() : 0,
                                                             store_ ? store_->attention()->needsYouCount() : 0);
    const AssistantActivity activity = notchcontent::activityState(totals);
    // Quiet turns only `compactActivity` to idle. `activity`, the counts and `compactNeedsYou`
    // stay as they are, so a need for the user still shows in the compact text.
    const bool quiet = store_ && store_->policy().quiet;
    const QString counts = notchcontent::countsText(totals);
    // The top line is chosen from the store's `messages()`, whereas `refresh()` takes the last
    // messages from `shown()`, so the two can draw on different lists.
    const std::optional<QString> topLine =
        notchcontent::topLine(totals, store_ ? store_->messages() : QList<ConversationMessage>(), snapshot_.agents);
    return {{u"activity"_s, assistantactivity::rawValue(activity)},
            {u"compactActivity"_s, assistantactivity::rawValue(quiet ? AssistantActivity::idle : activity)},
            {u"working"_s, totals.working},
            {u"ready"_s, totals.ready},
            {u"needsYou"_s, totals.needsYou},
            {u"countsText"_s, counts},
            {u"hasTopLine"_s, topLine.has_value()},
            {u"topLine"_s, topLine.value_or(QString())},
            {u"compactNeedsYou"_s, totals.needsYou >= 1},
            {u"compactText"_s, totals.needsYou >= 1 ? notchtexts::compactNeedYou(totals.needsYou)
                                                    : notchtexts::compactCounts(totals.working, totals.ready)},
            {u"compactAccessible"_s, notchtexts::compactAccessible(counts)},
            {u"peekAccessible"_s, topLine ? notchtexts::peekAccessible(counts, *topLine) : counts},
            {u"readyLine"_s, notchtexts::readyCount(totals.ready)},
            {u"provenance"_s, notchProvenanceName(snapshot_.provenance)}};
}

// Writes the values of every surface whatever the mode, with a fallback for each missing input, so
// a surface finds its keys as soon as the mode switches to it.
QVariantMap NotchContentModel::surfacesLook() const {
    QVariantMap look;
    // The activity surface.
    QVariantList liveRows;
    QStringList liveIds;
    // The candidates pass through the store's own filter, so without a store there are no live
    // rows even if the snapshot has agents.
    const QList<AgentRow> visible =
        store_ ? store_->visibleRows(notchcontent::liveCandidates(snapshot_.agents)) : QList<AgentRow>();
    for (const AgentRow& agent : visible) {
        liveRows.append(notchLiveRow(agent));
        liveIds.append(agent.id);
    }
    look.insert(u"activitySubtitle"_s, notchtexts::activitySubtitle(snapshot_.projects.size(), snapshot_.connection));
    look.insert(u"liveRows"_s, liveRows);
    // The ids in order, such as "a", a line break and "b". The key changes when a row comes, goes
    // or moves, but not when only a row's title or state changes.
    look.insert(u"liveKey"_s, liveIds.join(u'\n'));

    // The conversation surface.
    const ProjectScope scope = store_ ? store_->selectedScope() : ProjectScope();
    look.insert(u"conversationSubtitle"_s,
                notchtexts::conversationSubtitle(scope.isProject() ? scope.projectName() : notchtexts::autoScope()));
    look.insert(u"showsHint"_s, lastMessages_.isEmpty());

    // The arrived result, rich or plain.
    const std::optional<QString> preview = store_ ? store_->attention()->lastPreview() : std::nullopt;
    look.insert(u"arrivals"_s, arrivals_);
    look.insert(u"richArrival"_s, notchcontent::richArrival(results_));
    // The record and its content arrive as a pair: the kind comes from the first, the line and
    // content from the second. Without an arrival the same keys are written empty.
    if (results_.arrival) {
        look.insert(u"arrivalLine"_s, notchcontent::arrivalLine(results_.arrival->second));
        look.insert(u"arrivalKind"_s, results_.arrival->first.kind);
        look.insert(u"arrivalContent"_s, QVariant::fromValue(results_.arrival->second));
    } else {
        look.insert(u"arrivalLine"_s, QString());
        look.insert(u"arrivalKind"_s, QString());
        look.insert(u"arrivalContent"_s, QVariant());
    }
    // A missing preview falls back to the open-to-review text in the visible line, while the
    // accessible text is built from an empty string.
    look.insert(u"legacyLine"_s, preview.value_or(notchtexts::openToReview()));
    look.insert(u"legacyAccessible"_s, notchtexts::legacyAccessible(preview.value_or(QString())));

    // The list of ready results.
    QVariantList rows;
    // `first(n)` requires n to be no larger than the list, so the limit is clamped to the size: a
    // list of 2 gives 2 rows, and a longer one stops at `mostRows`.
    for (const ResultCatalog::InboxRow& row :
         results_.rows.first(std::min(results_.rows.size(), NotchResults::mostRows))) {
        const QString line = notchcontent::rowLine(row, results_.projectNames);
        const QString subtitle = notchcontent::rowSubtitle(row);
        rows.append(QVariantMap{{u"id"_s, row.id()},
                                {u"line"_s, line},
                                {u"subtitle"_s, subtitle},
                                {u"accessibleLabel"_s, notchtexts::rowAccessible(line, subtitle)},
                                {u"unread"_s, notchcontent::unread(row.record())},
                                {u"kind"_s, row.record().kind},
                                {u"content"_s, row.content() ? QVariant::fromValue(*row.content()) : QVariant()}});
    }
    // The total is carried beside the rows and may exceed the number drawn, so both the count and
    // the "more" text use it instead of `rows.size()`.
    const std::optional<QString> more = notchcontent::moreInReady(results_.total);
    look.insert(u"resultsTotal"_s, QString::number(results_.total));
    look.insert(u"resultRows"_s, rows);
    look.insert(u"showsMore"_s, more.has_value());
    look.insert(u"moreText"_s, more.value_or(QString()));

    // The plan waiting for approval.
    const std::optional<PlanPreview> plan = store_ ? store_->plan() : std::nullopt;
    look.insert(u"hasPlan"_s, plan.has_value());
    look.insert(u"planSummary"_s, plan ? plan->summary : QString());
    look.insert(u"planCostNote"_s, plan ? plan->costNote : QString());
    look.insert(u"planApproved"_s, plan && plan->approved);
    look.insert(u"planId"_s, plan ? plan->planId : QString());
    look.insert(u"planRevision"_s, plan ? plan->revision : 0);

    // What is playing.
    look.insert(u"hasMedia"_s, media_.has_value());
    look.insert(u"mediaTitle"_s, media_ ? media_->title : QString());
    look.insert(u"mediaSource"_s, media_ ? media_->source : QString());
    look.insert(u"mediaProvenance"_s, media_ ? notchProvenanceName(media_->provenance) : u"fixture"_s);
    // Playing swaps only the symbol and label of the middle button; its command is "toggle" either
    // way, so the receiver has to know the current state. The buttons are present without media
    // too, with play in the middle.
    const bool playing = media_ && media_->isPlaying;
    look.insert(u"transport"_s,
                QVariantList{notchTransportButton(symbolName("backward.fill"), notchtexts::previous(), u"previous"_s),
                             playing ? notchTransportButton(symbolName("pause.fill"), notchtexts::pause(), u"toggle"_s)
                                     : notchTransportButton(symbolName("play.fill"), notchtexts::play(), u"toggle"_s),
                             notchTransportButton(symbolName("forward.fill"), notchtexts::next(), u"next"_s)});
    look.insert(u"mediaEmpty"_s, hasPlayerSettings_
                                     ? notchtexts::noMediaSource() + u' ' + notchtexts::enablePlayerIntegration()
                                     : notchtexts::noMediaSource());
    return look;
}
