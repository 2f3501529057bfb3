/*
 * Holds the host's record of callbacks and values for the shell and tells readers which parts of
 * it moved. Data comes in through `setActions`, which compares the old and new records group by
 * group, puts the new one in place and only then raises the signals, so a reader woken by one
 * already sees the new values. Control goes the other way through the small const methods, which
 * pass a view's request to the callback in the current record. Optional callbacks are tested
 * first, and an absent one does nothing or gives an empty list; the others are called directly.
 */
#include "HelvaneUI/shell/ShellHost.h"

#include "HelvaneKit/conversation/GuiThread.h"

#include <utility>

namespace {

// Asks about the optional, not its content: a field that holds false or an empty string still
// counts as present.
template <typename T>
bool present(const std::optional<T>& field) {
    return field.has_value();
}

// Whether the optional callbacks and views of a group came or went; what a
// callback does cannot be compared, and every call goes through the
// record held now.
template <typename... T>
bool presenceDiffers(const std::pair<const std::optional<T>&, const std::optional<T>&>&... fields) {
    // The fold stops at the first pair that differs. Going from no callback to one gives true;
    // swapping one callback for another gives false and so raises no signal.
    return ((present(fields.first) != present(fields.second)) || ...);
}

// Pairs the same field of two records by reference, so no callback is copied. The pair must not
// outlive the records it refers to.
template <typename T>
std::pair<const std::optional<T>&, const std::optional<T>&> both(const std::optional<T>& a, const std::optional<T>& b) {
    return {a, b};
}

// Compares components by address, not by content. An empty optional and one that holds a null
// component count as different, since presence is compared first.
bool sameView(const std::optional<ShellActions::HostView>& a, const std::optional<ShellActions::HostView>& b) {
    return a.has_value() == b.has_value() && (!a || a->data() == b->data());
}

// All ten callbacks are compared by presence alone; one added to the record later goes unnoticed
// until it is listed here too.
bool projectsDiffer(const ProjectsRouteActions& a, const ProjectsRouteActions& b) {
    return presenceDiffers(both(a.setSharing, b.setSharing), both(a.attachFolder, b.attachFolder),
                           both(a.inspectRepository, b.inspectRepository), both(a.browseFiles, b.browseFiles),
                           both(a.tellAI, b.tellAI), both(a.draftAI, b.draftAI), both(a.invite, b.invite),
                           both(a.join, b.join), both(a.editIcon, b.editIcon), both(a.dropIcon, b.dropIcon));
}

}  // namespace

ShellHost::ShellHost(QObject* parent) : QObject(parent) {}

// The flags are worked out while both records are whole, because the move further down overwrites
// one and empties the other. A field left out of the comparisons still reaches the record but
// raises no signal, so a new field that views bind to needs a place in one of the groups.
void ShellHost::setActions(ShellActions actions) {
    requireGuiThread(this, "ShellHost::setActions");
    const ShellActions& a = actions_;
    const ShellActions& b = actions;
    const bool navigation = presenceDiffers(both(a.openSettings, b.openSettings), both(a.expand, b.expand),
                                            both(a.openPrompter, b.openPrompter));
    const bool glance = a.replyPeek != b.replyPeek || a.updatePeek != b.updatePeek;
    const bool update = a.update != b.update;
    // Values are compared here, not just presence: a note that changes from one text to another
    // raises the signal although `hasCompactNote` stays true.
    const bool compact = a.compactNote != b.compactNote || a.ticker != b.ticker || a.backCount != b.backCount ||
                         a.showGoalChip != b.showGoalChip;
    const bool expanded = a.workInPanel != b.workInPanel;
    // The history counts by presence only, the tabs by value.
    const bool pages = present(a.history) != present(b.history) || a.widgetTabs != b.widgetTabs;
    const bool composer =
        a.composerFocused != b.composerFocused || a.runnerAvailable != b.runnerAvailable ||
        a.runnerIssue != b.runnerIssue ||
        presenceDiffers(both(a.reconnectRunner, b.reconnectRunner), both(a.sendOnThisMac, b.sendOnThisMac));
    const bool canvas = a.canvasView != b.canvasView || a.visualShelf != b.visualShelf ||
                        a.mastersPulse != b.mastersPulse || a.canvasSince != b.canvasSince ||
                        a.homeThreadSince != b.homeThreadSince || presenceDiffers(both(a.openMasters, b.openMasters));
    const bool geometry =
        a.homeSize != b.homeSize || a.filesPreviewSize != b.filesPreviewSize || a.filesOwnChrome != b.filesOwnChrome;
    const bool prompts = a.approvals != b.approvals || a.secretPrompts != b.secretPrompts ||
                         a.presenting != b.presenting || a.handoffs != b.handoffs || a.keyShares != b.keyShares ||
                         a.signIns != b.signIns;
    const bool usage = a.aiLimits != b.aiLimits || a.aiAllowance != b.aiAllowance;
    const bool results = presenceDiffers(both(a.openTrayFile, b.openTrayFile), both(a.resultFiles, b.resultFiles),
                                         both(a.removeResult, b.removeResult));
    const bool liveWork = a.now != b.now || a.transfers != b.transfers || a.transferHint != b.transferHint;
    // The mirror is the host's view of the first hand-off: a new first one
    // asks the host for a new view.
    const bool newFirstHandoff = a.handoffs.value(0) != b.handoffs.value(0);
    // A mirror given or withdrawn always counts; a new first hand-off counts only while the new
    // record has a mirror. When hand-offs A, B become A, C, the first is the same and only the
    // prompts group fires; when they become B, A, both groups do. `value(0)` gives a default entry
    // for an empty list, so going from empty to empty is no change.
    const bool hostViews =
        present(a.handoffMirror) != present(b.handoffMirror) || (present(b.handoffMirror) && newFirstHandoff) ||
        !sameView(a.topTrailing, b.topTrailing) || !sameView(a.calendar, b.calendar) || !sameView(a.files, b.files) ||
        !sameView(a.browser, b.browser) || !sameView(a.connections, b.connections) ||
        !sameView(a.repositoryStatus, b.repositoryStatus) || a.repositoryStatusID != b.repositoryStatusID;
    const bool files = presenceDiffers(both(a.showFileReferences, b.showFileReferences));
    const bool projects = projectsDiffer(a.projects, b.projects);

    // From here on `a` shows the new record and `b` a moved-from one, so neither can be compared
    // again.
    actions_ = std::move(actions);

    // Signals go out in this order, one per changed group however many of its fields differ: a new
    // note together with a new back count gives a single `compactChanged`.
    const std::pair<bool, void (ShellHost::*)()> groups[] = {
        {navigation, &ShellHost::navigationChanged}, {glance, &ShellHost::glanceChanged},
        {update, &ShellHost::updateChanged},         {compact, &ShellHost::compactChanged},
        {expanded, &ShellHost::expandedChanged},     {pages, &ShellHost::pagesChanged},
        {composer, &ShellHost::composerChanged},     {canvas, &ShellHost::canvasChanged},
        {geometry, &ShellHost::geometryChanged},     {prompts, &ShellHost::promptsChanged},
        {usage, &ShellHost::usageChanged},           {results, &ShellHost::resultsChanged},
        {liveWork, &ShellHost::liveWorkChanged},     {hostViews, &ShellHost::hostViewsChanged},
        {files, &ShellHost::filesChanged},           {projects, &ShellHost::projectsChanged},
    };
    for (const auto& [changed, signal] : groups) {
        if (changed) {
            (this->*signal)();
        }
    }
}

// An absent update becomes an invalid QVariant, which QML reads as undefined; a present one is
// copied into the variant.
QVariant ShellHost::updateValue() const {
    return actions_.update ? QVariant::fromValue(*actions_.update) : QVariant();
}

// The name is turned into a route before the host hears of it, so the callback only ever gets a
// known route.
void ShellHost::openRoute(const QString& route) const {
    if (const auto known = shellroute::fromRawValue(route)) {
        actions_.openRoute(*known);
    }
}

void ShellHost::installUpdate() const {
    actions_.installUpdate();
}

void ShellHost::dismissUpdate() const {
    actions_.dismissUpdate();
}

void ShellHost::collapse() const {
    actions_.collapse();
}

// Looks among the stored views first and treats the mirror apart, since that one is a callback
// which gives a view for a hand-off, not a stored component.
QQmlComponent* ShellHost::hostView(const QString& name) const {
    // The table points at the optionals, so building it on each call copies no view.
    const std::pair<const char*, const std::optional<ShellActions::HostView>*> views[] = {
        {"topTrailing", &actions_.topTrailing},
        {"calendar", &actions_.calendar},
        {"files", &actions_.files},
        {"browser", &actions_.browser},
        {"connections", &actions_.connections},
        {"repositoryStatus", &actions_.repositoryStatus}};
    for (const auto& [key, view] : views) {
        if (name == QLatin1StringView(key)) {
            // A matching name ends the search even when its view is absent; the answer is then
            // null.
            return view->has_value() ? view->value().data() : nullptr;
        }
    }
    // The list is tested before `first()`, which needs at least one entry. Each call asks the
    // host's callback again; the view it gives is not kept here.
    if (name == QLatin1StringView("handoffMirror") && actions_.handoffMirror && !actions_.handoffs.isEmpty()) {
        return (*actions_.handoffMirror)(actions_.handoffs.first()).data();
    }
    return nullptr;
}

// Only reports the focus. `composerFocused` changes when the host sends a new record that says so.
void ShellHost::composerFocusChanged(bool focused) const {
    actions_.composerFocusChanged(focused);
}

void ShellHost::submit() const {
    actions_.submit();
}

void ShellHost::reconnectRunner() const {
    if (actions_.reconnectRunner) {
        (*actions_.reconnectRunner)();
    }
}

void ShellHost::sendOnThisMac() const {
    if (actions_.sendOnThisMac) {
        (*actions_.sendOnThisMac)();
    }
}

void ShellHost::openMasters(const QString& projectId) const {
    if (actions_.openMasters) {
        (*actions_.openMasters)(projectId);
    }
}

void ShellHost::dismissCanvas() const {
    actions_.dismissCanvas();
}

void ShellHost::openTrayFile(const QString& path) const {
    if (actions_.openTrayFile) {
        (*actions_.openTrayFile)(path);
    }
}

void ShellHost::openSettings() const {
    if (actions_.openSettings) {
        (*actions_.openSettings)();
    }
}

void ShellHost::openTransfer(const QString& id) const {
    actions_.openTransfer(id);
}

void ShellHost::revealTransfer(const QString& id) const {
    actions_.revealTransfer(id);
}

void ShellHost::stopNow(const QString& id) const {
    actions_.stopNow(id);
}

void ShellHost::signInAction(const QString& id) const {
    actions_.signInAction(id);
}

void ShellHost::signInCancel(const QString& id) const {
    actions_.signInCancel(id);
}

// The view passes a plain string, so an empty or null one has to stand for no choice: "" reaches
// the callback as nullopt, "b" as an optional holding "b".
void ShellHost::answerKeyShare(const QString& id, const QString& candidate) const {
    actions_.answerKeyShare(id, candidate.isEmpty() ? std::nullopt : std::optional<QString>(candidate));
}

void ShellHost::handoffOpen(const QString& id) const {
    actions_.handoffOpen(id);
}

void ShellHost::handoffCode(const QString& id, const QString& code) const {
    actions_.handoffCode(id, code);
}

void ShellHost::handoffApprove(const QString& id) const {
    actions_.handoffApprove(id);
}

void ShellHost::submitSecret(const QString& id, const QString& secret) const {
    actions_.submitSecret(id, secret);
}

void ShellHost::submitSecretFile(const QString& id, const QUrl& file) const {
    actions_.submitSecretFile(id, file);
}

void ShellHost::chooseSecretFile(const QString& id) const {
    actions_.chooseSecretFile(id);
}

void ShellHost::cancelSecret(const QString& id) const {
    actions_.cancelSecret(id);
}

void ShellHost::expand() const {
    if (actions_.expand) {
        (*actions_.expand)();
    }
}

void ShellHost::openWorkspace() const {
    actions_.openWorkspace();
}

void ShellHost::openPrompter() const {
    if (actions_.openPrompter) {
        (*actions_.openPrompter)();
    }
}

void ShellHost::openReady() const {
    actions_.openReady();
}

// The three loose values are packed by position, so their order here must match the order of the
// fields in `ResultRef`.
void ShellHost::openResult(const QString& resultId, qint64 revision, const QString& projectId) const {
    actions_.openResult(ResultRef{resultId, revision, projectId});
}

void ShellHost::markRead(const QString& id) const {
    actions_.markRead(id);
}

void ShellHost::removeResult(const QString& id) const {
    if (actions_.removeResult) {
        (*actions_.removeResult)(id);
    }
}

void ShellHost::prepareSharedPlan() const {
    actions_.prepareSharedPlan();
}

void ShellHost::showFileReferences(const QStringList& paths) const {
    if (actions_.showFileReferences) {
        (*actions_.showFileReferences)(paths);
    }
}

void ShellHost::askAbout(const LiveResult& result) const {
    actions_.askAbout(result);
}

// An absent callback gives the same empty list as a result without files; `hasResultFiles` tells
// the two apart.
QStringList ShellHost::resultFiles(const LiveResult& result) const {
    return actions_.resultFiles ? (*actions_.resultFiles)(result) : QStringList();
}
