/*
 * Gathers the presentation, shell state, store, shell data, results and host record, and turns
 * them into the maps the view draws. Setters whose input shapes a look store it and call refresh,
 * which settles the move, rebuilds the looks and then updates the dock and the expanded page. The
 * choices themselves are made by the functions of notchshellrules; the code here collects their
 * inputs and names their answers as strings. Voice level changes take a shorter path that rebuilds
 * only the compact look. Clicks leave through the host's callbacks and never set the presentation
 * here.
 */
#include "HelvaneUI/shell/NotchShellModel.h"

#include "HelvaneKit/canvas/ReplyDoc.h"
#include "HelvaneKit/conversation/AttentionCenter.h"
#include "HelvaneKit/conversation/GuiThread.h"
#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneUI/foundation/Connections.h"
#include "HelvaneUI/foundation/ShellMetrics.h"
#include "HelvaneUI/shell/ExpandedShellModel.h"
#include "HelvaneUI/shell/HeldLooks.h"
#include "HelvaneUI/shell/ShellControlActions.h"
#include "HelvaneUI/shell/ShellState.h"
#include "HelvaneUI/shell/ShellTexts.h"
#include "Platform/clock/Clock.h"

#include <utility>

using namespace Qt::StringLiterals;
using namespace notchshellrules;

namespace {

// Like the other name functions below, the switch has no default, so compilers can warn when an
// enumerator is added without a name. The empty string after it is reached only by a value outside
// the cases.
QString kindName(ShellPresentation::Kind kind) {
    switch (kind) {
    case ShellPresentation::Kind::idle:
        return u"idle"_s;
    case ShellPresentation::Kind::compact:
        return u"compact"_s;
    case ShellPresentation::Kind::glance:
        return u"glance"_s;
    case ShellPresentation::Kind::expanded:
        return u"expanded"_s;
    }
    return {};
}

QVariantMap entryLook(const Entry& entry) {
    return {{u"scale"_s, entry.scale},
            {u"offsetY"_s, entry.offsetY},
            {u"in"_s, QVariant::fromValue(entry.in)},
            {u"out"_s, QVariant::fromValue(entry.out)}};
}

QString rightName(RightSlot slot) {
    switch (slot) {
    case RightSlot::hand:
        return u"hand"_s;
    case RightSlot::bars:
        return u"bars"_s;
    case RightSlot::check:
        return u"check"_s;
    case RightSlot::none:
        return u"none"_s;
    }
    return {};
}

QString hintName(Hint::Kind kind) {
    switch (kind) {
    case Hint::Kind::back:
        return u"back"_s;
    case Hint::Kind::progress:
        return u"progress"_s;
    case Hint::Kind::transfer:
        return u"transfer"_s;
    case Hint::Kind::working:
        return u"working"_s;
    }
    return {};
}

QString glanceName(GlanceVariant variant) {
    switch (variant) {
    case GlanceVariant::update:
        return u"update"_s;
    case GlanceVariant::reply:
        return u"reply"_s;
    case GlanceVariant::liveResult:
        return u"liveResult"_s;
    case GlanceVariant::catalogue:
        return u"catalogue"_s;
    case GlanceVariant::compact:
        return u"compact"_s;
    }
    return {};
}

QString variantName(CompactVariant variant) {
    switch (variant) {
    case CompactVariant::note:
        return u"note"_s;
    case CompactVariant::hint:
        return u"hint"_s;
    case CompactVariant::counts:
        return u"counts"_s;
    }
    return {};
}

}  // namespace

NotchShellModel::NotchShellModel(QObject* parent) : QObject(parent) {
    // Seven host signals lead to the one full refresh. A look that starts reading another part of
    // the host's record needs the signal for that part in this list, or its map goes stale.
    for (auto signal : {&ShellHost::navigationChanged, &ShellHost::glanceChanged, &ShellHost::updateChanged,
                        &ShellHost::compactChanged, &ShellHost::canvasChanged, &ShellHost::geometryChanged,
                        &ShellHost::liveWorkChanged}) {
        connect(&host_, signal, this, &NotchShellModel::refresh);
    }
    // The actions are read when the dock calls, not captured here, so callbacks given later
    // through setActions are the ones used.
    dock_.setOpen([this](ShellRoute route) { host_.actions().openRoute(route); });
    customize_.setOpenSettings([this] { host_.openSettings(); });
    // Made before the first refresh so that this refresh reaches the expanded page too; until then
    // expanded_ is null.
    expanded_ = new ExpandedShellModel(*this);
    refresh();
}

void NotchShellModel::setPresentation(const ShellPresentation& presentation) {
    requireGuiThread(this, "NotchShellModel::setPresentation");
    if (presentation_ != presentation) {
        presentation_ = presentation;
        refresh();
    }
}

void NotchShellModel::setShellState(ShellState* state) {
    requireGuiThread(this, "NotchShellModel::setShellState");
    // Dropping the old connections first keeps a replaced state that is still alive from
    // triggering refreshes, and keeps the same state given twice from being connected twice.
    letGo(stateConnections_);
    state_ = state;
    dock_.setState(state);
    customize_.setState(state);
    // Null is a valid argument: the dock and the customize rows are handed it as well, and the
    // to-do badge then reads 0.
    if (state) {
        stateConnections_ = {connect(state, &ShellState::todosChanged, this, &NotchShellModel::refresh),
                             connect(state, &ShellState::layoutChanged, this, &NotchShellModel::refresh)};
    }
    emit inputsChanged();
    refresh();
}

void NotchShellModel::setStore(PresentationStore* store) {
    requireGuiThread(this, "NotchShellModel::setStore");
    letGo(storeConnections_);
    store_ = store;
    if (store) {
        // The level signal goes to voiceLevelMoved and the others to the full refresh. The store's
        // attention() must not be null, since it is used here and in counts() without a test.
        storeConnections_ = {
            connect(store, &PresentationStore::messagesChanged, this, &NotchShellModel::refresh),
            connect(store, &PresentationStore::voiceListeningChanged, this, &NotchShellModel::refresh),
            connect(store, &PresentationStore::voiceLevelChanged, this, &NotchShellModel::voiceLevelMoved),
            connect(store->attention(), &AttentionCenter::needsYouCountChanged, this, &NotchShellModel::refresh)};
    }
    emit inputsChanged();
    refresh();
}

void NotchShellModel::setData(const ShellData& data) {
    requireGuiThread(this, "NotchShellModel::setData");
    data_ = data;
    // The looks are rebuilt before dataChanged goes out, so its listeners find them up to date.
    // There is no comparison with the old data, so the signal follows even when equal data is
    // given again; setResults does the same.
    refresh();
    emit dataChanged();
}

void NotchShellModel::setResults(const NotchResults& results) {
    requireGuiThread(this, "NotchShellModel::setResults");
    results_ = results;
    refresh();
    emit dataChanged();
}

void NotchShellModel::setPinned(bool pinned) {
    requireGuiThread(this, "NotchShellModel::setPinned");
    // None of the four looks built here reads pinned_, so a change only notifies the property and
    // does not refresh.
    if (pinned_ != pinned) {
        pinned_ = pinned;
        emit inputsChanged();
    }
}

void NotchShellModel::setActions(ShellActions actions) {
    host_.setActions(std::move(actions));
}

void NotchShellModel::setDrawsChrome(bool draws) {
    requireGuiThread(this, "NotchShellModel::setDrawsChrome");
    if (drawsChrome_ != draws) {
        drawsChrome_ = draws;
        emit inputsChanged();
        refresh();
    }
}

void NotchShellModel::setReduceMotion(bool reduce) {
    // The setting picks the move and both entries in the frame look, so a change needs a full
    // refresh and not just its own signal.
    if (reduceMotion_ != reduce) {
        reduceMotion_ = reduce;
        emit reduceMotionChanged();
        refresh();
    }
}

void NotchShellModel::setClock(const platform::Clock* clock) {
    // The pointer is kept without ownership. Null returns the model to the shared clock, and the
    // refresh rebuilds the goal chip on the new time at once.
    clock_ = clock;
    refresh();
}

// Null before a state is set, and again after the state is destroyed, because the QPointer clears
// itself. Callers have to test it; store() behaves the same way.
ShellState* NotchShellModel::shellState() const {
    return state_.data();
}

PresentationStore* NotchShellModel::store() const {
    return store_.data();
}

const platform::Clock& NotchShellModel::clock() const {
    return clock_ ? *clock_ : platform::Clock::shared();
}

Counts NotchShellModel::counts() const {
    Counts counts;
    // People can be needed from two sources, which are added: 1 in the shell data and 2 in the
    // attention center give 3. Without a store its share is 0, and the two flags below are false.
    counts.needs = data_.needsYou + (store_ ? store_->attention()->needsYouCount() : 0);
    counts.working = data_.working;
    counts.ready = data_.ready;
    counts.turnInFlight = store_ && store_->turnInFlight().has_value();
    counts.listening = store_ && store_->voiceListening();
    return counts;
}

AssistantActivity NotchShellModel::activity() const {
    // The qualifier is required: inside the class the bare name finds this member, which hides the
    // rule of the same name. The goalChip call further down is qualified for the same reason.
    return notchshellrules::activity(counts());
}

void NotchShellModel::refresh() {
    // Settled ahead of the looks: a move to compact has already announced the closing motion when
    // frameChanged brings the new size. Emitting it later would let the frame start on the
    // previous motion.
    const Motion move = moveMotion(presentation_, reduceMotion_);
    if (move != move_) {
        move_ = move;
        emit moveChanged();
    }
    // Each entry joins the method that builds a look, the member that holds its last value and the
    // signal that reports a change. The builders are const and read only stored inputs, so a
    // refresh can be repeated freely.
    heldlooks::refresh(*this, {{&NotchShellModel::frameLook, &frame_, &NotchShellModel::frameChanged},
                               {&NotchShellModel::compactLook, &compact_, &NotchShellModel::compactChanged},
                               {&NotchShellModel::goalChipLook, &goalChip_, &NotchShellModel::goalChipChanged},
                               {&NotchShellModel::glanceLook, &glance_, &NotchShellModel::glanceChanged}});
    // The dock keeps the last page while no page is open, as it fades out.
    if (presentation_.kind() == ShellPresentation::Kind::expanded) {
        // The route is dereferenced only for the expanded kind; frameLook keeps to the same rule.
        dock_.setSelected(*presentation_.route());
    }
    // The results badge counts unread rows among those held, not among results_.total: with ten
    // unread results ready, a list from NotchResults::from gives at most 3.
    dock_.setBadges({{ShellRoute::results, int(unreadRows(results_.rows))},
                     {ShellRoute::todo, state_ ? int(state_->unplanned()) : 0}});
    if (expanded_) {
        expanded_->refresh();
    }
}

// The voice level moves many times a second while the user speaks; of all
// the looks only the compact orb and the home page's orb read it.
void NotchShellModel::voiceLevelMoved() {
    heldlooks::refresh(*this, {{&NotchShellModel::compactLook, &compact_, &NotchShellModel::compactChanged}});
    if (expanded_) {
        expanded_->voiceLevelMoved();
    }
}

QVariantMap NotchShellModel::frameLook() const {
    const ShellActions& actions = host_.actions();
    const bool expanded = presentation_.kind() == ShellPresentation::Kind::expanded;
    // The window's size follows from the presentation alone, while the content's size below also
    // depends on sizes the host supplies and on who draws the chrome.
    const QSizeF window = ShellMetrics::window(presentation_);
    const QSizeF content = drawsChrome_ ? chromeSize(presentation_, actions.homeSize)
                                        : bareSize(presentation_, actions.homeSize, actions.filesPreviewSize);
    const QString route = expanded ? shellroute::rawValue(*presentation_.route()) : QString();
    // The dock needs drawn chrome and the expand button needs its absence, so the two are never
    // shown together.
    return {{u"kind"_s, kindName(presentation_.kind())},
            {u"route"_s, route},
            {u"title"_s, expanded ? shellroute::title(*presentation_.route()) : QString()},
            {u"windowWidth"_s, window.width()},
            {u"windowHeight"_s, window.height()},
            {u"width"_s, content.width()},
            {u"height"_s, content.height()},
            {u"dock"_s, drawsChrome_ && expanded},
            {u"dockEntry"_s, entryLook(dockEntry(reduceMotion_))},
            {u"pageEntry"_s, entryLook(pageEntry(reduceMotion_))},
            {u"activity"_s, assistantactivity::rawValue(activity())},
            {u"expandButton"_s, !drawsChrome_ && host_.hasExpand()},
            {u"openHelvane"_s, shelltexts::openHelvane()}};
}

QVariantMap NotchShellModel::compactLook() const {
    const ShellActions& actions = host_.actions();
    const Counts c = counts();
    const CompactVariant variant =
        compactVariant(c, actions.compactNote.has_value(), actions.ticker.isEmpty(), actions.backCount);
    // Starts from the mood and level of the counts variant; the branches below replace only what
    // differs for a note or a hint.
    MiniOrbMood::Mood mood = countsMood(c);
    double level = store_ ? store_->voiceLevel() : 0;
    // A note always shows a happy orb with level 0, even while the user is speaking, so the voice
    // does not move it.
    if (variant == CompactVariant::note) {
        mood = MiniOrbMood::Mood::Happy;
        level = 0;
    } else if (variant == CompactVariant::hint) {
        // No test for waiting needs is required here, because compactVariant chooses a hint only
        // when needs is 0.
        mood = hintMood(c.listening, actions.ticker.isEmpty());
    }
    // The label and the hint are worked out whatever the variant, so the map carries the same keys
    // each time and the view picks by variant.
    const CountsLabel label = countsLabel(c);
    const Hint shown = hint(actions.backCount, goalProgress(actions.now), c.working, actions.transferHint);
    return {{u"variant"_s, variantName(variant)},
            {u"sideWidth"_s, sideWidth()},
            {u"notchKnown"_s, ShellMetrics::notch().has_value()},
            {u"mood"_s, int(mood)},
            {u"level"_s, level},
            {u"note"_s, actions.compactNote.value_or(QString())},
            {u"label"_s, label.text},
            {u"labelWarning"_s, label.warning},
            {u"right"_s, rightName(rightSlot(c))},
            {u"handCount"_s, handCount(c.needs).value_or(QString())},
            {u"hintKind"_s, hintName(shown.kind)},
            {u"hintText"_s, shown.text},
            {u"hintDot"_s, shown.dot},
            {u"backCount"_s, actions.backCount}};
}

QVariantMap NotchShellModel::goalChipLook() const {
    const std::optional<NowItem> goal = firstGoal(host_.actions().now);
    if (!goal) {
        // Without a goal the other keys are missing altogether, so shown has to be read first.
        return {{u"shown"_s, false}};
    }
    // Silence and elapsed time are taken at this moment. They do not advance by themselves; the
    // texts move on at the next refresh.
    const GoalChip chip = notchshellrules::goalChip(*goal, clock().now());
    return {{u"shown"_s, true},
            {u"silent"_s, chip.silent},
            {u"title"_s, chip.title},
            {u"tooltip"_s, chip.tooltip},
            {u"steps"_s, chip.steps.value_or(QString())},
            {u"elapsed"_s, chip.elapsed.value_or(QString())}};
}

QVariantMap NotchShellModel::glanceLook() const {
    const ShellActions& actions = host_.actions();
    const std::optional<ConversationMessage> reply = store_ ? store_->latestReply() : std::nullopt;
    // These flags are what makes the dereferences in the switch valid: reply is chosen only when
    // there is a latest reply, liveResult only with a non-empty list, catalogue only with a row.
    // The values are positional, so their order must match the fields of GlanceInputs.
    const GlanceVariant variant =
        glanceVariant({actions.updatePeek, actions.update.has_value(), actions.replyPeek, reply.has_value(),
                       !data_.liveResults.isEmpty(), !results_.rows.isEmpty()});
    QVariantMap look{{u"variant"_s, glanceName(variant)}, {u"topInset"_s, glanceTopInset()}};
    switch (variant) {
    case GlanceVariant::update:
        look.insert(u"update"_s, host_.updateValue());
        break;
    case GlanceVariant::reply:
        look.insert(u"heading"_s, actions.canvasView ? shelltexts::answerReady() : shelltexts::aiAnswered());
        look.insert(u"line"_s, ReplyDoc::firstLine(reply->text));
        look.insert(u"open"_s, shelltexts::open());
        break;
    case GlanceVariant::liveResult: {
        // Held as a copy: pickedLiveResult returns a temporary optional, and a reference into it
        // would dangle after this statement.
        const LiveResult picked = *pickedLiveResult(data_.liveResults);
        look.insert(u"title"_s, picked.projectName + u" · "_s + picked.title);
        look.insert(u"summary"_s, picked.summary);
        look.insert(u"view"_s, shelltexts::view());
        break;
    }
    case GlanceVariant::catalogue: {
        const ResultCatalog::InboxRow& row = results_.rows.first();
        // A row may come without content. It then shows the general "result ready" title, an empty
        // summary and an invalid QVariant as content.
        look.insert(u"title"_s, row.content() ? row.content()->title : shelltexts::resultReady());
        look.insert(u"summary"_s, row.content() ? row.content()->shortSummary : QString());
        look.insert(u"content"_s, row.content() ? QVariant::fromValue(*row.content()) : QVariant());
        look.insert(u"kind"_s, row.record().kind);
        // Replaces the inset put into the map above, since insert overwrites an existing key.
        look.insert(u"topInset"_s, catalogueTopInset);
        look.insert(u"view"_s, shelltexts::view());
        break;
    }
    case GlanceVariant::compact:
        break;
    }
    return look;
}

void NotchShellModel::openRoute(const QString& route) const {
    host_.openRoute(route);
}

void NotchShellModel::openReply() const {
    ShellControlActions::press(host_.actions(), ShellControlActions::Control::glanceReply);
}

void NotchShellModel::viewLiveResult() const {
    // The choice is made again by the rule glanceLook used on the same data, so the result opened
    // is the one on display and no id needs remembering.
    const std::optional<LiveResult> picked = pickedLiveResult(data_.liveResults);
    if (!picked) {
        return;
    }
    // Without a shell state the Results page still opens, just with no result chosen.
    if (state_) {
        state_->setOpenResult(picked->id);
    }
    host_.actions().openRoute(ShellRoute::results);
}

void NotchShellModel::viewCatalogueResult() const {
    // Calling first() on an empty list is invalid, so a click with no rows does nothing. Otherwise
    // this is the same first row that the glance shows.
    if (results_.rows.isEmpty()) {
        return;
    }
    const ResultRecord& record = results_.rows.first().record();
    host_.actions().openResult(ResultRef{record.resultId, record.revision, record.projectId});
}

void NotchShellModel::openGoal() const {
    ShellControlActions::press(host_.actions(), ShellControlActions::Control::goalChip);
}

void NotchShellModel::expand() const {
    host_.expand();
}
