/*
 * Turns the projects, the import phase, the open project's detail and the host's actions into the
 * maps and lists that the Projects page draws. The setters for these four store the input, pass it
 * to projectPage_ where that model needs it, and call refresh(), which rebuilds the derived values
 * and signals those that differ. Controls either change the ticks and join state kept here or call
 * an action, leaving any new phase to arrive through setPhase(). Joining is the asynchronous path:
 * acceptInvite() marks it pending and join() settles it.
 */
#include "HelvaneUI/projects/ProjectsRouteModel.h"

#include "HelvaneUI/projects/ImportRows.h"
#include "HelvaneUI/projects/ProjectCardLook.h"
#include "HelvaneUI/projects/ProjectsTexts.h"
#include "HelvaneUI/shell/ShellState.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Returns true only when the value differed and was stored. refresh() emits on that result, so an
// input that changes nothing visible causes no redraw, and a slot reading the property on the
// signal already finds the new value.
template <typename Value>
bool storeRouteValue(Value& slot, Value value) {
    if (slot == value) {
        return false;
    }
    slot = std::move(value);
    return true;
}

}  // namespace

// projectPage_ is a child object, so QObject deletes it along with this model. The final refresh()
// fills the cached maps, which would otherwise stay empty until the first setter call.
ProjectsRouteModel::ProjectsRouteModel(QObject* parent) : QObject(parent), projectPage_(new ProjectPageModel(this)) {
    projectPage_->setBlocks(ShellState::defaultBlocks());
    if (QCoreApplication* application = QCoreApplication::instance()) {
        // The locale change is delivered to the application object, so eventFilter() has to watch
        // that object rather than this one.
        application->installEventFilter(this);
    }
    selection_ = phase_.initialImportSelection();
    refresh();
}

ProjectsRouteModel::~ProjectsRouteModel() = default;

// There is no equality check here: refresh() compares the rebuilt list and cards itself, so
// setting equal projects emits nothing from this model.
void ProjectsRouteModel::setProjects(QList<ShellProject> projects) {
    projects_ = std::move(projects);
    projectPage_->setProjects(projects_);
    refresh();
}

// The early return protects the user's ticks as well as saving work. applyDefaults() resets
// selection_ for every phase but Context, so a Review equal to the current one keeps the ticks,
// while a Review that differs in any way starts again from its initial selection.
void ProjectsRouteModel::setPhase(ImportPhase phase) {
    if (phase == phase_) {
        return;
    }
    // applyDefaults() reads the new phase from phase_ and the old one from its argument, so the
    // exchange has to come first.
    const ImportPhase before = std::exchange(phase_, std::move(phase));
    applyDefaults(before);
    refresh();
}

// The page model gets the detail before refresh() emits pageChanged, so a page created on that
// signal finds its project already in place.
void ProjectsRouteModel::setDetail(std::optional<ProjectDetail> detail) {
    detail_ = std::move(detail);
    projectPage_->setDetail(detail_);
    refresh();
}

// refresh() is needed because the list map depends on which optional actions are present: join,
// editIcon and dropIcon each switch a flag in listOf().
void ProjectsRouteModel::setActions(ProjectsRouteActions actions) {
    actions_ = std::move(actions);
    projectPage_->setActions(actions_);
    refresh();
}

// Goes straight to the page model with no refresh(), as none of the maps built here use it. The
// same holds for the three setters that follow.
void ProjectsRouteModel::setShellData(std::optional<ShellData> data) {
    projectPage_->setShellData(std::move(data));
}

void ProjectsRouteModel::setBlocks(QSet<ProjectBlock> blocks) {
    projectPage_->setBlocks(std::move(blocks));
}

void ProjectsRouteModel::setBlocksWriter(ProjectPageModel::BlocksWriter write) {
    projectPage_->setBlocksWriter(std::move(write));
}

void ProjectsRouteModel::setCanvasContext(CanvasContext context) {
    projectPage_->setCanvasContext(std::move(context));
}

// Skipping an equal code stops a text field bound both ways from echoing its own edit. refresh()
// follows because canAccept depends on the code.
void ProjectsRouteModel::setJoinCode(const QString& code) {
    if (joinCode_ == code) {
        return;
    }
    joinCode_ = code;
    emit joinCodeChanged();
    refresh();
}

// Outside Context, selection_ is reset and learn_ is left alone; on entering Context from another
// phase, learn_ is replaced and selection_ stays as it was. Only a move from Context to Context
// merges old ticks with new candidates.
void ProjectsRouteModel::applyDefaults(const ImportPhase& before) {
    const auto* context = phase_.as<ImportPhase::Context>();
    if (context == nullptr) {
        selection_ = phase_.initialImportSelection();
        return;
    }
    const QSet<QString> withPast = importrows::withPastWork(context->candidates);
    const auto* earlier = before.as<ImportPhase::Context>();
    if (earlier == nullptr) {
        learn_ = withPast;
        return;
    }
    // The same step updated, most often as one more folder's past work
    // arrived: the user's ticks and unticks stay, and only a folder whose
    // past work has just appeared is ticked.
    const QSet<QString> hadPast = importrows::withPastWork(earlier->candidates);
    // Drops ticks for folders that no longer have past work. For example, past work was on A and
    // B, the user unticked B, and the update adds C: learn_ is {A}, the intersection leaves {A}, B
    // is skipped because it was in hadPast, and C is inserted, giving {A, C}.
    learn_ &= withPast;
    for (const QString& path : withPast) {
        if (!hadPast.contains(path)) {
            learn_.insert(path);
        }
    }
}

ProjectsRouteModel::Page ProjectsRouteModel::pageOf(const ImportPhase& phase, bool projectOpen) {
    if (projectOpen) {
        return Page::Project;
    }
    return std::visit(
        [](const auto& payload) {
            using Case = std::decay_t<decltype(payload)>;
            if constexpr (std::is_same_v<Case, ImportPhase::Scanning>) {
                return Page::Scanning;
            } else if constexpr (std::is_same_v<Case, ImportPhase::Review>) {
                return Page::Review;
            } else if constexpr (std::is_same_v<Case, ImportPhase::Context>) {
                return Page::Context;
            } else if constexpr (std::is_same_v<Case, ImportPhase::Importing>) {
                return Page::Importing;
            } else {
                // Phases without a branch above land here, Done and Failed among them; listOf()
                // then shows their outcome as the import line. A new phase type would also show
                // the list until it gets its own branch.
                return Page::List;
            }
        },
        phase.value);
}

// Switching directly from one project to another leaves page at Project, so the changed id is what
// makes refresh() emit pageChanged. With no project open the key is empty.
QString ProjectsRouteModel::pageKey() const {
    return detail_ ? detail_->id : QString();
}

// Computed on each read rather than cached. Every phase except Scanning gets the importing texts,
// so the result is meaningful only on the two busy pages.
QVariantMap ProjectsRouteModel::status() const {
    if (const auto* scanning = phase_.as<ImportPhase::Scanning>()) {
        return {{u"title"_s, projectstexts::scanning(scanning->path)},
                {u"detail"_s, projectstexts::filesStayWhereTheyAre()}};
    }
    return {{u"title"_s, projectstexts::importingInPlace()}, {u"detail"_s, projectstexts::filesStay()}};
}

// The join row needs both joining_ and a join action, so it disappears if the host withdraws the
// action, though joining_ keeps its value. A code of spaces alone does not enable accepting, the
// same test that acceptInvite() applies.
QVariantMap ProjectsRouteModel::listOf() const {
    QVariantMap list{{u"title"_s, projectstexts::yourProjects()},
                     {u"count"_s, QString::number(projects_.size())},
                     {u"hasJoin"_s, actions_.join.has_value()},
                     {u"joinLabel"_s, projectstexts::joinProject()},
                     {u"importLabel"_s, projectstexts::importExisting()},
                     {u"joining"_s, joining_ && actions_.join.has_value()},
                     {u"joinPlaceholder"_s, projectstexts::joinPlaceholder()},
                     {u"acceptLabel"_s, joinPending_ ? projectstexts::joining() : projectstexts::acceptInvite()},
                     {u"canAccept"_s, !joinPending_ && !joinCode_.trimmed().isEmpty()},
                     {u"hasNotice"_s, joinNotice_.has_value()},
                     {u"notice"_s, joinNotice_.value_or(QString())},
                     {u"noticeFailed"_s, joinFailed_},
                     {u"empty"_s, projects_.isEmpty()},
                     {u"emptyText"_s, projectstexts::noProjects()},
                     {u"editsIcons"_s, actions_.editIcon.has_value()},
                     {u"takesIconDrops"_s, actions_.dropIcon.has_value()}};
    QString importLine;
    bool importFailed = false;
    // Done with no names shows no line at all, whereas Failed always does: the condition below
    // includes importFailed, so a failure with an empty message still sets hasImportLine.
    if (const auto* done = phase_.as<ImportPhase::Done>(); done && !done->names.isEmpty()) {
        importLine = projectstexts::imported(done->names);
    } else if (const auto* failed = phase_.as<ImportPhase::Failed>()) {
        importLine = failed->message;
        importFailed = true;
    }
    list.insert(u"hasImportLine"_s, !importLine.isEmpty() || importFailed);
    list.insert(u"importLine"_s, importLine);
    list.insert(u"importFailed"_s, importFailed);
    return list;
}

// Outside Review the result is an empty map, so refresh() clears the old rows once the step is
// left. With five candidates and two ticks, the heading reads "Found 5 project folders" and the
// button "Continue with 2".
QVariantMap ProjectsRouteModel::reviewOf() const {
    const auto* review = phase_.as<ImportPhase::Review>();
    if (review == nullptr) {
        return {};
    }
    QVariantList rows;
    for (const ImportCandidate& candidate : review->candidates) {
        rows.append(importrows::toMap(importrows::reviewRow(candidate, selection_)));
    }
    return {{u"steps"_s, importrows::steps(0)},
            {u"note"_s, projectstexts::importInPlace()},
            {u"heading"_s, projectstexts::found(review->candidates.size())},
            {u"rows"_s, rows},
            {u"cancel"_s, projectstexts::cancel()},
            {u"continueLabel"_s, projectstexts::continueWith(selection_.size())},
            {u"canContinue"_s, !selection_.isEmpty()}};
}

// The button's number changes meaning with the ticks. Three candidates with none ticked give
// "Import 3 in place"; ticking two gives "Import and learn 2", although importNow() still hands
// over all three.
QVariantMap ProjectsRouteModel::contextOf() const {
    const auto* context = phase_.as<ImportPhase::Context>();
    if (context == nullptr) {
        return {};
    }
    QVariantList rows;
    for (const ImportCandidate& candidate : context->candidates) {
        rows.append(importrows::toMap(importrows::contextRow(candidate, learn_)));
    }
    return {{u"steps"_s, importrows::steps(1)},
            {u"intro"_s, projectstexts::contextIntro()},
            {u"rows"_s, rows},
            {u"footnote"_s, projectstexts::contextFootnote()},
            {u"cancel"_s, projectstexts::cancel()},
            {u"importLabel"_s, learn_.isEmpty() ? projectstexts::importInPlaceCount(context->candidates.size())
                                                : projectstexts::importAndLearn(learn_.size())}};
}

// Has to run after any change to the state the maps are built from. Each value is stored just
// before its own signal, so a slot that reads list during pageChanged can still get the earlier
// map. page_ and pageKey_ serve only for comparison, since their getters compute the live value.
void ProjectsRouteModel::refresh() {
    // Both are stored, whichever of them changed.
    const bool pageStored = storeRouteValue(page_, page());
    if (storeRouteValue(pageKey_, pageKey()) || pageStored) {
        emit pageChanged();
    }
    if (storeRouteValue(list_, listOf())) {
        emit listChanged();
    }
    QVariantList cards;
    for (const ShellProject& project : projects_) {
        cards.append(ProjectCardLook::of(project).toMap());
    }
    QVariantList stillRows;
    // The layout works on the card count alone and returns indices, which are looked up in the
    // cards just built.
    for (const ProjectCardLook::StillRow& row : ProjectCardLook::stillRows(cards.size())) {
        QVariantList rowCards;
        for (const int index : row.cards) {
            rowCards.append(cards.at(index));
        }
        stillRows.append(QVariantMap{{u"cards"_s, rowCards}, {u"fillers"_s, row.fillers}});
    }
    // cards may be moved only now, after the rows have copied from it. Storing it in a separate
    // statement also keeps the || below from skipping either store, as one signal serves both
    // properties.
    const bool cardsStored = storeRouteValue(cards_, std::move(cards));
    if (storeRouteValue(stillRows_, std::move(stillRows)) || cardsStored) {
        emit cardsChanged();
    }
    if (storeRouteValue(review_, reviewOf())) {
        emit reviewChanged();
    }
    if (storeRouteValue(context_, contextOf())) {
        emit contextChanged();
    }
}

void ProjectsRouteModel::chooseFolder() {
    actions_.chooseFolder();
}

void ProjectsRouteModel::toggleJoin() {
    if (!actions_.join) {
        return;
    }
    joining_ = !joining_;
    refresh();
}

void ProjectsRouteModel::acceptInvite() {
    // Repeats the conditions behind the button's state, so a call that bypasses the button cannot
    // start a second join while one is pending.
    if (!actions_.join || !joining_ || joinPending_ || joinCode_.trimmed().isEmpty()) {
        return;
    }
    // Set before join() is called, because the coroutine runs at once up to its first suspension.
    // If the action finished without suspending, setting the flag afterwards would leave it true
    // for good.
    joinPending_ = true;
    refresh();
    join(joinCode_);
}

// The code is taken by value so that the coroutine owns it, whatever happens to joinCode_
// meanwhile.
QCoro::Task<> ProjectsRouteModel::join(QString code) {
    const QPointer<ProjectsRouteModel> self(this);
    // A copy, so the host may hand new actions while the join runs.
    const auto joinProject = *actions_.join;
    const platform::Result<QString> joined = co_await joinProject(std::move(code));
    // The model may have been destroyed while the join was running, so no member may be touched
    // before this check.
    if (!self) {
        co_return;
    }
    joinPending_ = false;
    if (joined) {
        joinNotice_ = projectstexts::joined(*joined);
        joinFailed_ = false;
        // Success closes the row and clears the code; a failure leaves both, so the user can
        // correct the code and try again.
        joining_ = false;
        setJoinCode(QString());
    } else {
        joinNotice_ = joined.error().message;
        joinFailed_ = true;
    }
    // Needed on both paths: setJoinCode() returns without refreshing when the code is already
    // empty, and the failure path never calls it.
    refresh();
}

void ProjectsRouteModel::openProject(const QString& id) {
    actions_.openProject(id);
}

void ProjectsRouteModel::editIcon(const QString& id) {
    if (actions_.editIcon) {
        (*actions_.editIcon)(id);
    }
}

void ProjectsRouteModel::dropIcon(const QString& id, const QUrl& file) {
    if (actions_.dropIcon) {
        (*actions_.dropIcon)(id, file);
    }
}

// Ticks change only in Review and while no project page covers it. Folders already imported refuse
// them.
void ProjectsRouteModel::toggleSelection(const QString& path) {
    if (const auto* review = phase_.as<ImportPhase::Review>(); review && !detail_) {
        toggle(selection_, review->candidates, path,
               [](const ImportCandidate& candidate) { return !candidate.alreadyImported; });
    }
}

void ProjectsRouteModel::toggleLearn(const QString& path) {
    if (const auto* context = phase_.as<ImportPhase::Context>(); context && !detail_) {
        toggle(learn_, context->candidates, path,
               [](const ImportCandidate& candidate) { return candidate.hasPastWork(); });
    }
}

void ProjectsRouteModel::toggle(QSet<QString>& ticks, const QList<ImportCandidate>& candidates, const QString& path,
                                const std::function<bool(const ImportCandidate&)>& takesTicks) {
    const auto row = std::find_if(candidates.cbegin(), candidates.cend(),
                                  [&path](const ImportCandidate& candidate) { return candidate.path == path; });
    // A path that is not among the current candidates is ignored, so ticks cannot gain a folder
    // that the step does not list.
    if (row == candidates.cend() || !takesTicks(*row)) {
        return;
    }
    // remove() returns false when the path was not ticked, so one call both unticks and tells
    // whether to tick instead.
    if (!ticks.remove(path)) {
        ticks.insert(path);
    }
    refresh();
}

void ProjectsRouteModel::continueToContext() {
    const auto* review = phase_.as<ImportPhase::Review>();
    if (review == nullptr || selection_.isEmpty()) {
        return;
    }
    actions_.toContext(importrows::chosen(review->candidates, selection_));
}

// Unlike continueToContext(), this accepts an empty set of ticks: the folders are then handed over
// with nothing to learn from.
void ProjectsRouteModel::importNow() {
    const auto* context = phase_.as<ImportPhase::Context>();
    if (context == nullptr) {
        return;
    }
    // Copies: the host moves the phase on from inside the call.
    const QList<ImportCandidate> candidates = context->candidates;
    const QSet<QString> learn = learn_;
    actions_.importLearning(candidates, learn);
}

void ProjectsRouteModel::back() {
    actions_.back();
}

int ProjectsRouteModel::columns(double width) {
    return ProjectCardLook::columns(width);
}

double ProjectsRouteModel::cardWidth(double width, int columns) {
    return ProjectCardLook::cardWidth(width, columns);
}

// The base class result is returned, so the application still handles the event itself. refresh()
// then signals only the texts that the new locale really changed.
bool ProjectsRouteModel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LocaleChange) {
        refresh();
    }
    return QObject::eventFilter(watched, event);
}
