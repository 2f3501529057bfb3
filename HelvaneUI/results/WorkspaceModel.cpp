/*
 * Feeds the workspace screen: a searchable project sidebar, a header with counts and activity, and
 * the conversation. Two sources drive it, a snapshot through setState and a store through
 * setStore, and either may be missing. Their changes run into showProjects, showHeader and
 * showMessages, which rebuild their part from the current members and signal when a derived value
 * changed. The store's own signals lead to the same three methods, so a user action such as
 * select() only writes to the store and the screen follows from there.
 */
#include "HelvaneUI/results/WorkspaceModel.h"

#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/HexColor.h"
#include "HelvaneUI/foundation/LitSurfaceLook.h"
#include "HelvaneUI/foundation/ProvenanceName.h"
#include "HelvaneUI/foundation/ViewStateVariant.h"
#include "HelvaneUI/results/MessageBubbleLook.h"
#include "HelvaneUI/results/WorkspaceRules.h"

#include <QSet>

namespace {

// The names are plain strings handed to the rows. The switch has no default, so a compiler can
// warn when a new value is not handled.
QString trailingName(workspacerules::Trailing trailing) {
    switch (trailing) {
    case workspacerules::Trailing::needsYou:
        return QStringLiteral("needsYou");
    case workspacerules::Trailing::active:
        return QStringLiteral("active");
    case workspacerules::Trailing::none:
        break;
    }
    return QStringLiteral("none");
}

}  // namespace

WorkspaceModel::WorkspaceModel(QObject* parent) : QObject(parent) {
    composer_.setSurface(Surface::workspace);
    composer_.setStyle(ComposerModel::Style::field);
    composer_.setShowScope(true);
    composer_.setFocusRequested(false);
    composer_.setSendAvailable(true);
    viewState_ = viewstatevariant::toVariant(Snapshot::loading());
    // The kept looks were built with the old hooks. They must be dropped first, or showMessages
    // would find the messages unchanged and use them again.
    connect(&actions_, &BubbleActions::hooksChanged, this, [this] {
        looks_.clear();
        showMessages();
    });
}

// A state without a value empties snapshot_, which clears the sidebar and the composer's projects
// too. snapshot_ is set first because everything after it reads that member.
void WorkspaceModel::setState(const Snapshot& state) {
    snapshot_ = state.value();
    viewState_ = viewstatevariant::toVariant(state);
    composer_.setProjects(snapshot_ ? snapshot_->projects : QList<ProjectRow>());
    emit snapshotChanged();
    showProjects();
    showHeader();
}

void WorkspaceModel::setStore(PresentationStore* store) {
    // The attention center is a sender of its own, so it needs its own disconnect. Without both,
    // an old store would go on updating this model, and setting the same store again would run
    // each slot twice.
    if (store_) {
        disconnect(store_, nullptr, this, nullptr);
        disconnect(store_->attention(), nullptr, this, nullptr);
    }
    store_ = store;
    composer_.setStore(store);
    // Starts following afresh from the messages the new store already has; this must come before
    // showMessages below, which passes the list to follow_.
    follow_ = ChatFollow(store ? store->shown().size() : 0);
    if (store) {
        connect(store, &PresentationStore::messagesChanged, this, &WorkspaceModel::showMessages);
        connect(store, &PresentationStore::selectedScopeChanged, this, &WorkspaceModel::showProjects);
        connect(store->attention(), &AttentionCenter::readyCountChanged, this, &WorkspaceModel::showHeader);
        connect(store->attention(), &AttentionCenter::needsYouCountChanged, this, &WorkspaceModel::showHeader);
    }
    // Looks are kept by request id, so those of the previous store are dropped before the new list
    // is shown.
    looks_.clear();
    showMessages();
    showProjects();
    showHeader();
}

void WorkspaceModel::setSidebarVisible(bool visible) {
    if (sidebarVisible_ != visible) {
        sidebarVisible_ = visible;
        emit frameChanged();
    }
}

void WorkspaceModel::setOnClose(std::function<void()> onClose) {
    // Signals on every call, since two std::function values cannot be compared for a change.
    onClose_ = std::move(onClose);
    emit frameChanged();
}

void WorkspaceModel::setQuery(const QString& query) {
    if (query_ != query) {
        query_ = query;
        emit queryChanged();
        showProjects();
    }
}

QString WorkspaceModel::provenance() const {
    return snapshot_ ? provenanceName(snapshot_->provenance) : QString();
}

QString WorkspaceModel::projectCount() const {
    // Counts all projects of the snapshot, not those left by the search, so typing a query does
    // not alter it.
    return QString::number(snapshot_ ? snapshot_->projects.size() : 0);
}

QString WorkspaceModel::activity() const {
    return activity_;
}

QVariantMap WorkspaceModel::texts() {
    return {{QStringLiteral("projects"), QStringLiteral("Projects")},
            {QStringLiteral("search"), QStringLiteral("Search projects")},
            {QStringLiteral("noMatches"), QStringLiteral("No matching projects")},
            {QStringLiteral("yourAI"), QStringLiteral("Your AI")},
            {QStringLiteral("oneAssistant"), QStringLiteral("One assistant · all authorized projects")},
            {QStringLiteral("hint"), QStringLiteral("Ask about any project, or pick one on the left to set the scope. "
                                                    "Status questions are answered from records, without a model "
                                                    "call.")},
            {QStringLiteral("close"), QStringLiteral("Close")},
            {QStringLiteral("needsYou"), QStringLiteral("Needs you")}};
}

QVariantMap WorkspaceModel::look(const Palette& palette) {
    // The search field stands on the lit surface, dark in both schemes.
    const Palette onLit = LitSurfaceLook::palette();
    // Compares the whole palette: any palette other than the dark one, even a similar one, takes
    // the other branch for the ambient flag and the row names.
    const bool darkScreen = palette == Palette::dark();
    return {{QStringLiteral("ambient"), darkScreen},
            {QStringLiteral("background"), palette.background},
            {QStringLiteral("searchText"), onLit.primary},
            {QStringLiteral("searchMuted"), onLit.muted},
            {QStringLiteral("sidebarFill"), hexColor(0xFFFFFF, 0.018)},
            {QStringLiteral("dividerTop"), hexColor(0xFFFFFF, 0.09)},
            {QStringLiteral("dividerBottom"), hexColor(0xFFFFFF, 0.03)},
            // The light grey of a row's name is for the dark screen.
            {QStringLiteral("rowName"), darkScreen ? hexColor(0xC9C9CE, 1) : palette.secondary},
            {QStringLiteral("liveDot"), hexColor(0x8ABD9C, 1)},
            {QStringLiteral("selectedFill"), hexColor(0xFFFFFF, 0.07)},
            {QStringLiteral("selectedBorder"), hexColor(0xFFFFFF, 0.08)},
            {QStringLiteral("titleFont"), Fonts::font(13, QFont::DemiBold)},
            {QStringLiteral("countFont"), Fonts::tabular(11.5, QFont::Medium)},
            {QStringLiteral("searchFont"), Fonts::font(12.5)},
            {QStringLiteral("rowFont"), Fonts::font(12.5)},
            {QStringLiteral("selectedRowFont"), Fonts::font(12.5, QFont::DemiBold)},
            {QStringLiteral("activeFont"), Fonts::tabular(11, QFont::Medium)},
            {QStringLiteral("nameFont"), Fonts::font(17, QFont::DemiBold)}};
}

// Looks the id up in the current snapshot, which also supplies the name for the scope; an id that
// is not there is ignored. The rows are not touched here: selectedScopeChanged brings showProjects
// round to mark the new one.
void WorkspaceModel::select(const QString& projectId) {
    if (!store_ || !snapshot_) {
        return;
    }
    for (const ProjectRow& project : snapshot_->projects) {
        if (project.id == projectId) {
            store_->select(ProjectScope::project(project.id, project.name));
            return;
        }
    }
}

void WorkspaceModel::close() const {
    // Calling an empty std::function throws, so closing without a callback does nothing.
    if (onClose_) {
        onClose_();
    }
}

void WorkspaceModel::followHooksOf(QQuickItem* item) {
    // The bubbles and the composer each follow the hooks themselves, so both must be given the
    // item.
    actions_.followHooksOf(item);
    composer_.followHooksOf(item);
}

void WorkspaceModel::scrolled(double contentY, double height, double contentHeight) {
    if (follow_.observe(contentY, height, contentHeight)) {
        emit chatAtEndChanged();
    }
}

// Rebuilds all sidebar rows from the snapshot, the query and the store's scope. It has to run
// after a change to any of the three; without a snapshot the list is empty.
void WorkspaceModel::showProjects() {
    const ProjectScope scope = store_ ? store_->selectedScope() : ProjectScope();
    // Read before the rows are replaced and compared afterwards, so sidebarChanged goes out when
    // the answer flips, not on each keystroke.
    const bool hadNone = noMatches();
    QList<KeyedEntries::Entry> entries;
    for (const ProjectRow& project :
         workspacerules::filtered(snapshot_ ? snapshot_->projects : QList<ProjectRow>(), query_)) {
        const bool selected = workspacerules::isSelected(project, scope);
        const workspacerules::Trailing trailing = workspacerules::trailingOf(project);
        entries.append({project.id,
                        {{QStringLiteral("id"), project.id},
                         {QStringLiteral("name"), project.name},
                         {QStringLiteral("selected"), selected},
                         {QStringLiteral("trailing"), trailingName(trailing)},
                         // Only the selected row's live dot pulses.
                         {QStringLiteral("pulses"), selected && trailing == workspacerules::Trailing::active},
                         {QStringLiteral("activeCount"), QString::number(project.activeCount)},
                         {QStringLiteral("accessibleLabel"), workspacerules::accessibleLabel(project)}}});
    }
    // Each entry carries the project's id as its key beside the row's values.
    projects_.show(entries);
    if (hadNone != noMatches()) {
        emit sidebarChanged();
    }
}

// Works out counts and activity together and signals once for both. Without a store the two
// attention numbers are 0; without a snapshot the counts are the default ones, but the activity is
// still worked out, as its rule accepts a missing snapshot.
void WorkspaceModel::showHeader() {
    const qint64 ready = store_ ? store_->attention()->readyCount() : 0;
    const qint64 needsYou = store_ ? store_->attention()->needsYouCount() : 0;
    const ProjectProjection::Counters counts =
        snapshot_ ? workspacerules::headerCounts(*snapshot_, ready, needsYou) : ProjectProjection::Counters();
    const QString activity = assistantactivity::rawValue(workspacerules::activity(snapshot_, needsYou));
    if (counts != counts_ || activity != activity_) {
        counts_ = counts;
        activity_ = activity;
        emit headerChanged();
    }
}

// Shows the store's messages, reusing the look of each one that has not changed. The order
// matters: looks first, then removal of those no longer shown, then the list, and last the wish to
// scroll.
void WorkspaceModel::showMessages() {
    const bool hadHint = showsHint();
    const QList<ConversationMessage> shown = store_ ? store_->shown() : QList<ConversationMessage>();
    QList<KeyedEntries::Entry> entries;
    QSet<QString> ids;
    for (const ConversationMessage& message : shown) {
        ids.insert(message.clientRequestId);
        auto kept = looks_.find(message.clientRequestId);
        // The whole message is compared, so an edit under the same id builds a new look. When the
        // last of three messages grows, two looks are reused and one is built.
        if (kept == looks_.end() || kept->first != message) {
            kept = looks_.insert(message.clientRequestId,
                                 {message, messagebubblelook::of(message, false, actions_.hooks(), documents_)});
        }
        entries.append({message.clientRequestId, kept->second});
    }
    // The loop header has no step because erase already returns the next entry; stepping again
    // would skip one.
    for (auto it = looks_.begin(); it != looks_.end();) {
        it = ids.contains(it.key()) ? std::next(it) : looks_.erase(it);
    }
    // Trims the documents to the same ids, so both caches stay as large as the conversation shown.
    documents_.keepOnly(ids);
    messages_.show(entries);
    if (hadHint != showsHint()) {
        emit conversationChanged();
    }
    // last() must not be called on an empty list, hence the empty optional. Asked after
    // messages_.show, so the row to scroll to is already in the list: with 4 messages that is
    // index 3.
    if (follow_.followsAfter(shown.size(), shown.isEmpty() ? std::nullopt : std::optional(shown.last()))) {
        emit endWanted(int(shown.size()) - 1);
    }
}
