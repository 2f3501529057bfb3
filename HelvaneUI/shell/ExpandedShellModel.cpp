/*
 * Turns the shell's presentation, host actions, data and store into seven maps that QML binds to,
 * and carries the page's button presses back to the host and the store. Signals from the host and
 * the store end in `refresh()`, which first settles whether a reveal still holds and then rebuilds
 * every map through its `...Look()` method. `follow()` moves the store connections whenever the
 * shell's inputs change, as the store may be another one or none. The voice level has a shorter
 * path of its own that touches one value of the home map. The actions read the host's actions
 * afresh on each call and do not rely on the maps.
 */
#include "HelvaneUI/shell/ExpandedShellModel.h"

#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneUI/foundation/Connections.h"
#include "HelvaneUI/foundation/ProvenanceName.h"
#include "HelvaneUI/foundation/SymbolName.h"
#include "HelvaneUI/shell/ApprovalPromptLook.h"
#include "HelvaneUI/shell/ExpandedShellRules.h"
#include "HelvaneUI/shell/HeldLooks.h"
#include "HelvaneUI/shell/HomeAnswer.h"
#include "HelvaneUI/shell/NotchShellModel.h"
#include "HelvaneUI/shell/ShellControlActions.h"
#include "HelvaneUI/shell/ShellState.h"
#include "HelvaneUI/shell/ShellTexts.h"
#include "HelvaneUI/shell/TurnStripLook.h"
#include "Platform/clock/Clock.h"

using namespace Qt::StringLiterals;
using namespace expandedshellrules;

namespace {

// The page on screen; the home page's column while the shell is folded, so
// a page opening finds its column worked out.
ShellRoute routeOf(const ShellPresentation& presentation) {
    return presentation.route().value_or(ShellRoute::home);
}

QString homeKindName(HomeAnswer::Kind kind) {
    switch (kind) {
    case HomeAnswer::Kind::talk:
        return u"talk"_s;
    case HomeAnswer::Kind::answer:
        return u"answer"_s;
    case HomeAnswer::Kind::restingUpdate:
        return u"restingUpdate"_s;
    case HomeAnswer::Kind::restingPins:
        return u"restingPins"_s;
    case HomeAnswer::Kind::hidden:
        return u"hidden"_s;
    case HomeAnswer::Kind::resting:
        return u"resting"_s;
    }
    // The switch has no default, so a compiler that checks enum switches can report a kind that
    // was added without a name. Such a value would reach QML as an empty string.
    return {};
}

QString pageKindName(Page::Kind kind) {
    switch (kind) {
    case Page::Kind::home:
        return u"home"_s;
    case Page::Kind::chat:
        return u"chat"_s;
    case Page::Kind::hostView:
        return u"hostView"_s;
    case Page::Kind::notice:
        return u"notice"_s;
    case Page::Kind::projects:
        return u"projects"_s;
    case Page::Kind::widgets:
        return u"widgets"_s;
    case Page::Kind::map:
        return u"map"_s;
    case Page::Kind::customize:
        return u"customize"_s;
    case Page::Kind::activity:
        return u"activity"_s;
    case Page::Kind::liveResults:
        return u"liveResults"_s;
    case Page::Kind::catalogueResults:
        return u"catalogueResults"_s;
    case Page::Kind::todo:
        return u"todo"_s;
    case Page::Kind::usage:
        return u"usage"_s;
    case Page::Kind::history:
        return u"history"_s;
    case Page::Kind::empty:
        return u"empty"_s;
    }
    return {};
}

}  // namespace

// The shell is the QObject parent and so deletes this model, which is what lets `shell_` be a
// plain reference. Nothing is worked out here: the maps stay empty and no store is followed until
// the first `follow()` or `refresh()`.
ExpandedShellModel::ExpandedShellModel(NotchShellModel& shell) : QObject(&shell), shell_(shell) {
    ShellHost* host = shell.host();
    // The list holds pointers to members of one type, so only signals with the same signature can
    // join it; one with other parameters needs its own connect.
    for (auto signal : {&ShellHost::promptsChanged, &ShellHost::expandedChanged, &ShellHost::hostViewsChanged,
                        &ShellHost::filesChanged, &ShellHost::geometryChanged}) {
        connect(host, signal, this, &ExpandedShellModel::refresh);
    }
    connect(&shell, &NotchShellModel::inputsChanged, this, &ExpandedShellModel::follow);
}

// Runs on every change of the shell's inputs, even when the store stayed the same. The old
// connections are let go first, since connecting again on top of them would run `refresh()` twice
// for each signal. Without a store the list is left with nothing to follow, and the refresh below
// still moves the maps to their storeless looks.
void ExpandedShellModel::follow() {
    letGo(storeConnections_);
    if (PresentationStore* store = shell_.store()) {
        storeConnections_ = {
            connect(store, &PresentationStore::liveStatusChanged, this, &ExpandedShellModel::refresh),
            connect(store, &PresentationStore::selectedScopeChanged, this, &ExpandedShellModel::refresh),
            connect(store, &PresentationStore::draftChanged, this, &ExpandedShellModel::refresh),
            connect(store, &PresentationStore::talkingChanged, this, &ExpandedShellModel::refresh)};
    }
    refresh();
}

void ExpandedShellModel::refresh() {
    const QStringList ids = requestIds(shell_.host()->actions());
    // This must come before the maps are rebuilt, because `requestsLook()` reads `revealed_`. The
    // first run has no earlier ids to compare with: without `seenRequests_`, a `reveal()` made
    // before any refresh would be undone at once, as the ids would differ from the empty list.
    // Later, going from ids a to a, b puts the cover back if the user is still presenting.
    if (seenRequests_ && ids != requestIds_) {
        revealed_ = false;
    }
    seenRequests_ = true;
    requestIds_ = ids;
    // Each entry ties a builder to the map it fills and the signal that announces it. No builder
    // reads another's map, so a new slice needs only its own entry here.
    heldlooks::refresh(*this,
                       {{&ExpandedShellModel::columnLook, &column_, &ExpandedShellModel::columnChanged},
                        {&ExpandedShellModel::headerLook, &header_, &ExpandedShellModel::headerChanged},
                        {&ExpandedShellModel::requestsLook, &requests_, &ExpandedShellModel::requestsChanged},
                        {&ExpandedShellModel::turnStripLook, &turnStrip_, &ExpandedShellModel::turnStripChanged},
                        {&ExpandedShellModel::prompterRowLook, &prompterRow_, &ExpandedShellModel::prompterRowChanged},
                        {&ExpandedShellModel::pageLook, &page_, &ExpandedShellModel::pageChanged},
                        {&ExpandedShellModel::homeLook, &home_, &ExpandedShellModel::homeChanged}});
}

// Changes the held map in place and skips the rebuild of all seven slices, as the level can move
// often while the user talks. The key is missing before the first refresh and in the storeless
// look, which holds only `kind`; then there is nothing to move. An equal level returns without a
// signal.
void ExpandedShellModel::voiceLevelMoved() {
    const PresentationStore* store = shell_.store();
    const auto level = home_.find(u"level"_s);
    if (!store || level == home_.end() || level->toDouble() == store->voiceLevel()) {
        return;
    }
    *level = store->voiceLevel();
    emit homeChanged();
}

QVariantMap ExpandedShellModel::columnLook() const {
    const Column shown =
        expandedshellrules::column(routeOf(shell_.presentation()), shell_.host()->actions(), knownNotchHeight());
    // An unknown notch height is given as 0 here, so QML cannot tell it from a real one by this
    // number alone; `prompterRow` is shown only when the height is known.
    return {{u"updateBar"_s, shown.updateBar},
            {u"header"_s, shown.header},
            {u"turnStrip"_s, shown.turnStrip},
            {u"homeDeck"_s, shown.homeDeck},
            {u"composer"_s, shown.composer},
            {u"prompterRow"_s, shown.prompterRow},
            {u"topTrailing"_s, shown.topTrailing},
            {u"topPadding"_s, shown.topPadding},
            {u"notchHeight"_s, knownNotchHeight().value_or(0)}};
}

QVariantMap ExpandedShellModel::headerLook() const {
    const ShellRoute route = routeOf(shell_.presentation());
    const ShellData& data = shell_.data();
    const bool talks = route == ShellRoute::chat || route == ShellRoute::projects;
    // The scope matters only to the chat page's subtitle, but it is needed for every route because
    // `subtitle()` takes it; without a store the automatic scope stands in.
    const ProjectScope scope = shell_.store() ? shell_.store()->selectedScope() : ProjectScope::autoScope();
    return {{u"title"_s, shellroute::title(route)},
            {u"assistantMark"_s, route == ShellRoute::chat},
            {u"activity"_s, assistantactivity::rawValue(shell_.activity())},
            {u"subtitle"_s, subtitle(route, data, scope)},
            {u"connectionRow"_s, talks},
            {u"connected"_s, data.connected},
            {u"connection"_s, data.connection},
            {u"provenance"_s, provenanceName(data.provenance)},
            {u"prompterButton"_s, shell_.drawsChrome() && shell_.host()->hasOpenPrompter()},
            {u"prompterSymbol"_s, symbolName("captions.bubble")},
            {u"prompterLabel"_s, shelltexts::meetingPrompter()},
            {u"workspaceButton"_s, shell_.drawsChrome()},
            {u"workspaceSymbol"_s, symbolName("arrow.up.left.and.arrow.down.right")},
            {u"workspaceLabel"_s, shelltexts::openWorkspace()},
            {u"pinned"_s, shell_.pinned()},
            {u"pinSymbol"_s, symbolName("pin.fill")},
            {u"pinLabel"_s, shelltexts::pinned()},
            {u"collapseSymbol"_s, symbolName("chevron.up")},
            {u"collapseLabel"_s, shelltexts::collapse()}};
}

// While covered, all four flags are false and the approval is an empty map, so no detail of a
// request reaches QML. The `approval` key is present either way, which lets QML test it without
// first asking whether it exists.
QVariantMap ExpandedShellModel::requestsLook() const {
    const ShellActions& actions = shell_.host()->actions();
    const bool isCovered = covered(actions, revealed_);
    QVariantMap look{{u"covered"_s, isCovered},
                     {u"coverSymbol"_s, symbolName("eye.slash")},
                     {u"coverText"_s, shelltexts::detailsHidden()},
                     {u"showText"_s, shelltexts::show()},
                     {u"signIn"_s, !isCovered && !actions.signIns.isEmpty()},
                     {u"keyShare"_s, !isCovered && !actions.keyShares.isEmpty()},
                     {u"handoff"_s, !isCovered && !actions.handoffs.isEmpty()},
                     {u"secret"_s, !isCovered && !actions.secretPrompts.isEmpty()},
                     {u"approval"_s, QVariantMap{}}};
    if (!isCovered && !actions.approvals.isEmpty()) {
        // The second argument is how many approvals there are besides the first: with three in the
        // list it is 2, with one it is 0. The check for an empty list above keeps `first()` valid.
        look.insert(u"approval"_s,
                    ApprovalPromptLook::of(actions.approvals.first(), actions.approvals.size() - 1).values());
    }
    return look;
}

QVariantMap ExpandedShellModel::turnStripLook() const {
    PresentationStore* store = shell_.store();
    if (!store) {
        return TurnStripLook{}.values();
    }
    return TurnStripLook::of(store->turnInFlight(), store->latestReply(), store->liveStatus(),
                             shell_.host()->hasShowFileReferences(), shell_.clock().now())
        .values();
}

// The goal chip and the prompter button share the row, so a goal takes the button's label away and
// narrows its side padding from 9 to 6.
QVariantMap ExpandedShellModel::prompterRowLook() const {
    const bool goal = goalItem(shell_.host()->actions()).has_value();
    return {{u"prompter"_s, shell_.host()->hasOpenPrompter()},
            {u"symbol"_s, symbolName("captions.bubble")},
            {u"label"_s, goal ? QString() : shelltexts::prompter()},
            {u"help"_s, shelltexts::meetingPrompter()},
            {u"goal"_s, goal},
            {u"paddingH"_s, goal ? 6 : 9}};
}

QVariantMap ExpandedShellModel::pageLook() const {
    const ShellRoute route = routeOf(shell_.presentation());
    const Page shown = expandedshellrules::page(route, shell_.host()->actions(), shell_.data());
    // Several routes share the kind `hostView`, so the route goes along to tell them apart. The
    // symbol, title and detail keys exist only when the page carries a notice.
    QVariantMap look{{u"kind"_s, pageKindName(shown.kind)}, {u"route"_s, shellroute::rawValue(route)}};
    if (shown.notice) {
        look.insert(u"symbol"_s, shown.notice->symbol);
        look.insert(u"title"_s, shown.notice->title);
        look.insert(u"detail"_s, shown.notice->detail);
    }
    return look;
}

// The reference points into the cache that `homeLook()` fills, so read it again after each
// `homeChanged` and do not hold on to it.
const std::vector<ReplySegment>& ExpandedShellModel::homeSegments() const {
    return segments_.current();
}

// Const, yet it also writes the mutable `homeAnswer_` and `segments_`, so `homeAnswer()` and
// `homeSegments()` are only as fresh as the last run of this builder.
QVariantMap ExpandedShellModel::homeLook() const {
    PresentationStore* store = shell_.store();
    if (!store) {
        // Drops the last answer, so that `homeAnswer()` does not go on giving a reply from a store
        // that is gone.
        homeAnswer_ = {};
        return {{u"kind"_s, u"resting"_s}};
    }
    const ShellLayout layout = shell_.shellState() ? shell_.shellState()->layout() : ShellLayout{};
    qsizetype segmentCount = 0;
    homeAnswer_ =
        HomeAnswer::of(*store, shell_.host()->actions(), layout, shell_.clock().now(),
                       [&](const std::optional<ConversationMessage>& reply) -> const std::vector<ReplySegment>& {
                           // The callback notes the size as the segments pass through; if it is
                           // not called, the count stays 0. Its spelled-out return type keeps the
                           // result a reference into the cache, where a deduced one would copy the
                           // vector.
                           const std::vector<ReplySegment>& segments = segments_.segments(reply);
                           segmentCount = qsizetype(segments.size());
                           return segments;
                       });
    const HomeAnswer& home = homeAnswer_;
    return {{u"kind"_s, homeKindName(home.kind)},
            {u"working"_s, home.working},
            {u"layout"_s, home.layout.rawValue()},
            {u"width"_s, home.width},
            {u"updateLine"_s, home.updateLine},
            {u"question"_s, home.question ? home.question->text : QString()},
            {u"reply"_s, home.reply ? home.reply->text : QString()},
            {u"replyId"_s, home.reply ? home.reply->clientRequestId : QString()},
            {u"segments"_s, segmentCount},
            {u"draft"_s, store->draft()},
            {u"listening"_s, store->voiceListening()},
            {u"level"_s, store->voiceLevel()},
            {u"pins"_s, layout.homePins}};
}

void ExpandedShellModel::canvasSend(const QString& text) const {
    PresentationStore* store = shell_.store();
    if (!store) {
        return;
    }
    // The id is copied before sending, because the send may change the message list. A successful
    // result alone does not show that a turn went out: only a new last id does. From an empty list
    // to a first message r1 the host is told; if r1 is still last afterwards, it is not.
    const std::optional<QString> before =
        store->messages().isEmpty() ? std::nullopt : std::optional(store->messages().constLast().clientRequestId);
    const bool sent = store->sendChosen(text, store->selectedScope()).ok();
    const std::optional<QString> after =
        store->messages().isEmpty() ? std::nullopt : std::optional(store->messages().constLast().clientRequestId);
    if (sent && after != before) {
        shell_.host()->submit();
    }
}

void ExpandedShellModel::canvasDraft(const QString& text) const {
    if (PresentationStore* store = shell_.store()) {
        // A draft "Book a table" and the text "for two" give "Book a table for two"; an empty
        // draft takes the text alone, with no leading space.
        store->setDraft(store->draft().isEmpty() ? text : store->draft() + u' ' + text, Surface::notch, false);
    }
}

// No signal announces `revealed_`, so the refresh has to be made here for the cover to go. A
// second press changes nothing and is skipped.
void ExpandedShellModel::reveal() {
    if (!revealed_) {
        revealed_ = true;
        refresh();
    }
}

// The card passes its own id, so the press is meant for the prompt that was drawn even if another
// has since become the first. `answerByKeystroke()` has no card to go by and takes the first one.
void ExpandedShellModel::allow(const QString& id) const {
    ShellControlActions::answer(shell_.host()->actions(), id, ShellControlActions::Answer::allow);
}

void ExpandedShellModel::alwaysAllow(const QString& id) const {
    ShellControlActions::answer(shell_.host()->actions(), id, ShellControlActions::Answer::alwaysAllow);
}

void ExpandedShellModel::deny(const QString& id) const {
    ShellControlActions::answer(shell_.host()->actions(), id, ShellControlActions::Answer::deny);
}

void ExpandedShellModel::answerByKeystroke(QObject* focusItem) const {
    const ShellActions& actions = shell_.host()->actions();
    // A request under the cover must not be answered by a key press, as the user cannot see what
    // it asks.
    if (covered(actions, revealed_) || actions.approvals.isEmpty()) {
        return;
    }
    // `inherits` compares class names up the whole chain, so controls built on these two types
    // count as well, and their private headers are not needed. With no focus item the user is not
    // typing.
    const bool typing = focusItem && (focusItem->inherits("QQuickTextInput") || focusItem->inherits("QQuickTextEdit"));
    const ApprovalPromptLook look = ApprovalPromptLook::of(actions.approvals.first(), 0);
    if (look.keystrokeAnswers(typing)) {
        ShellControlActions::answer(actions, actions.approvals.first(), ShellControlActions::Answer::allow);
    }
}

void ExpandedShellModel::openChat() const {
    ShellControlActions::press(shell_.host()->actions(), ShellControlActions::Control::turnStrip);
}

void ExpandedShellModel::showAnswerFiles() const {
    const ShellActions& actions = shell_.host()->actions();
    const std::optional<ConversationMessage> reply = shell_.store() ? shell_.store()->latestReply() : std::nullopt;
    // Nothing happens without a store, a reply, files in that reply or a host action to show them.
    // The files are those of the store's latest reply, whatever the home shows.
    if (reply && !reply->fileRefs.isEmpty() && actions.showFileReferences) {
        (*actions.showFileReferences)(reply->fileRefs);
    }
}
