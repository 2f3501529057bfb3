/*
 * Keeps the host's latest values and pushes them into the screen models that have attached
 * themselves. Each attach call fills its model at once; most models are also remembered through
 * guarded pointers, so later setters can refresh them through showWorkspace, showResults or
 * setStore. QML owns the screens and may destroy them at any time, so entries that have gone are
 * dropped before a list is walked. Store signals drive navigation and feedback by comparing new
 * values with remembered ones.
 */
#include "HelvaneUI/phone/PhoneRootModel.h"

#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneUI/foundation/ViewStateVariant.h"
#include "HelvaneUI/phone/PhoneDateLine.h"
#include "Platform/app/SuccessFeedback.h"

#include <QDateTime>

namespace {

// The pages still on the stack, those gone dropped.
template <typename Entry>
void dropGone(QList<Entry>& entries) {
    // The refresh loops dereference entries without a null check, so this has to run before them.
    entries.removeIf([](const Entry& entry) {
        // Some lists pair the guarded pointer with the row or id of its route; the others hold the
        // pointer itself, which has no member called first.
        if constexpr (requires { entry.first; }) {
            return entry.first.isNull();
        } else {
            return entry.isNull();
        }
    });
}

}  // namespace

PhoneRootModel::PhoneRootModel(QObject* parent) : QObject(parent) {
    connect(&navigation_, &PhoneNavigation::pathChanged, this, [this] {
        const bool shown = docksComposer(navigation_.path());
        // exchange stores the new value and returns the old one, so the signal fires only when the
        // answer flips. Going from a project to the conversation keeps the composer docked and
        // emits nothing.
        if (shown != std::exchange(composerShown_, shown)) {
            emit composerShownChanged();
        }
    });
}

const WorkspaceSnapshot& PhoneRootModel::empty() {
    static const WorkspaceSnapshot snapshot{DataProvenance::fixture(), {}, {}, {}, {}, QString()};
    return snapshot;
}

void PhoneRootModel::setState(const ViewState<WorkspaceSnapshot>& state) {
    state_ = state;
    // The screens get the new snapshot before stateChanged makes the home's container read its
    // state again.
    showWorkspace();
    emit stateChanged();
}

void PhoneRootModel::setResults(const ViewState<ResultCatalog>& results) {
    results_ = results;
    showResults();
}

void PhoneRootModel::setProjectNames(const QHash<QString, QString>& projectNames) {
    projectNames_ = projectNames;
    showResults();
}

void PhoneRootModel::setStore(PresentationStore* store) {
    // The old store must stop reporting here, or its messages and approvals would still be
    // handled, and setting the same store twice would handle each change twice.
    if (store_) {
        disconnect(store_, nullptr, this, nullptr);
    }
    store_ = store;
    if (composer_) {
        composer_->setStore(store);
    }
    if (sheet_) {
        sheet_->setStore(store);
    }
    // What the store holds as it is handed over pushes nothing and plays
    // nothing: only changes from here on do.
    messageCount_ = store ? store->messages().size() : 0;
    approved_ = store && store->plan() && store->plan()->approved;
    if (store) {
        connect(store, &PresentationStore::messagesChanged, this, &PhoneRootModel::countMessages);
        connect(store, &PresentationStore::planChanged, this, &PhoneRootModel::followApproval);
    }
    dropGone(conversations_);
    for (const QPointer<PhoneConversationModel>& conversation : conversations_) {
        conversation->setStore(store);
    }
    // A store that arrives after the root came on screen has missed the surface call, so it is
    // made now.
    if (appeared_) {
        appeared();
    }
}

QVariantMap PhoneRootModel::homeState() const {
    return viewstatevariant::toVariant(state_);
}

WorkspaceSnapshot PhoneRootModel::snapshot() const {
    return state_.value().value_or(empty());
}

bool PhoneRootModel::docksComposer(const QList<PhoneRoute>& path) {
    return path.isEmpty() || std::holds_alternative<phoneroute::Project>(path.last()) ||
           std::holds_alternative<phoneroute::Conversation>(path.last());
}

QVariantMap PhoneRootModel::texts() {
    return {{QStringLiteral("ready"), QStringLiteral("Ready")}, {QStringLiteral("back"), QStringLiteral("Back")}};
}

void PhoneRootModel::appeared() {
    // Remembered even without a store, so that setStore can catch up later.
    appeared_ = true;
    if (store_) {
        store_->show(Surface::phone);
    }
}

void PhoneRootModel::attachComposer(PhoneComposerModel* composer) {
    composer_ = composer;
    composer->setStore(store_);
    composer->setProjects(snapshot().projects);
}

void PhoneRootModel::attachHome(PhoneHomeModel* home) {
    homes_.append(home);
    showHome(home);
}

void PhoneRootModel::attachProject(PhoneProjectModel* project, int index) {
    const QList<PhoneRoute>& path = navigation_.path();
    // The index comes from QML and may not match the path; a place out of range or of another kind
    // leaves the model unattached, and std::get below relies on this check.
    if (index < 0 || index >= path.size() || !std::holds_alternative<phoneroute::Project>(path.at(index))) {
        return;
    }
    const ProjectRow row = std::get<phoneroute::Project>(path.at(index)).row;
    // The row is kept only beside the pointer: later refreshes pass a new snapshot and leave the
    // project's row as the route carried it.
    projects_.append({project, row});
    project->setGo(navigation_.action());
    project->setTab(ProjectViewTab::activity);
    project->setSnapshot(snapshot());
    project->setProject(row);
}

void PhoneRootModel::attachAgent(PhoneAgentModel* agent, int index) const {
    const QList<PhoneRoute>& path = navigation_.path();
    if (index >= 0 && index < path.size() && std::holds_alternative<phoneroute::Agent>(path.at(index))) {
        // The agent page is filled once and not remembered, so workspace changes do not reach it.
        agent->setAgent(std::get<phoneroute::Agent>(path.at(index)).row);
    }
}

void PhoneRootModel::attachConversation(PhoneConversationModel* conversation) {
    conversations_.append(conversation);
    conversation->setStore(store_);
    conversation->setSnapshot(snapshot());
}

void PhoneRootModel::attachResult(PhoneResultModel* result, int index) {
    const QList<PhoneRoute>& path = navigation_.path();
    if (index < 0 || index >= path.size() || !std::holds_alternative<phoneroute::Result>(path.at(index))) {
        return;
    }
    const QString id = std::get<phoneroute::Result>(path.at(index)).id;
    // The id is stored with the page because later refreshes look the result up again without
    // consulting the path.
    resultPages_.append({result, id});
    result->show(id, results_, projectNames_, QDateTime::currentDateTime());
}

void PhoneRootModel::attachSheet(PhonePlanSheetModel* sheet) {
    sheet_ = sheet;
    sheet->setStore(store_);
    sheet->setOnReview([this] { navigation_.review(); });
}

ReadyInboxModel* PhoneRootModel::readyInbox(QObject* page) {
    // The page is the QObject parent and deletes the inbox with itself; the guarded pointer in the
    // list then turns null.
    auto* inbox = new ReadyInboxModel(ResultCatalog::InboxFilter::ready, QString(), false, page);
    inboxes_.append(inbox);
    // Fills the new inbox by refreshing all results screens, which is why it has to be in the list
    // first.
    showResults();
    return inbox;
}

void PhoneRootModel::showWorkspace() {
    const WorkspaceSnapshot current = snapshot();
    if (composer_) {
        composer_->setProjects(current.projects);
    }
    dropGone(homes_);
    for (const QPointer<PhoneHomeModel>& home : homes_) {
        showHome(home);
    }
    dropGone(projects_);
    for (const auto& [project, row] : projects_) {
        project->setSnapshot(current);
    }
    dropGone(conversations_);
    for (const QPointer<PhoneConversationModel>& conversation : conversations_) {
        conversation->setSnapshot(current);
    }
}

void PhoneRootModel::showResults() {
    // One time is taken for the whole pass, so inboxes and result pages are shown against the same
    // moment.
    const QDateTime now = QDateTime::currentDateTime();
    ResultActionsHandler opening;
    // The handler captures the root, whose navigation it uses when a result is opened.
    opening.open = [this](const ResultRef& ref) { navigation_.go(phoneroute::Result{ref.resultId}); };
    dropGone(inboxes_);
    for (const QPointer<ReadyInboxModel>& inbox : inboxes_) {
        inbox->show(results_, projectNames_, now, opening);
    }
    dropGone(resultPages_);
    for (const auto& [page, id] : resultPages_) {
        page->show(id, results_, projectNames_, now);
    }
}

void PhoneRootModel::showHome(PhoneHomeModel* home) {
    home->setGo(navigation_.action());
    home->setMaxProjects(PhoneHomeModel::defaultMaxProjects);
    // Set on each refresh, so a home left open past midnight gets the new date with the next
    // workspace change.
    home->setDateLine(phonedateline::today());
    home->setSnapshot(snapshot());
}

void PhoneRootModel::countMessages() {
    const qsizetype count = store_ ? store_->messages().size() : 0;
    // The remembered count is updated before navigation is told, so going from 3 to 5 messages
    // reports 3 and 5, and the next change is measured from 5.
    const qsizetype before = std::exchange(messageCount_, count);
    navigation_.messagesCounted(before, count);
}

void PhoneRootModel::followApproval() {
    const bool approved = store_ && store_->plan() && store_->plan()->approved;
    // Compares with the last known approval, so plan changes that leave it as it was stay silent.
    // A change in either direction plays, including an approved plan giving way to an unapproved
    // one.
    if (approved != std::exchange(approved_, approved)) {
        platform::SuccessFeedback::play();
    }
}
