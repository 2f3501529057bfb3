/*
 * Turns the store's scope and preferred AI, together with the project and AI lists set from
 * outside, into names, rows and menu titles, and writes the user's picks back to the store. A pick
 * changes no scope or provider state here: it goes to the store, whose change signals are passed
 * on so that bound views read the getters again. Only the lists, the open flag and the search text
 * are held in this object. Without a store the getters fall back to the automatic scope and AI,
 * and picks leave the choice as it is.
 */
#include "HelvaneUI/conversation/ScopeChoiceModel.h"

#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneKit/text/Folding.h"

#include <QVariantMap>

namespace {

// Narrows a window from both ends and copies once. For " ab " it stops at from 1 and to 3 and
// takes 2 characters. A text of blanks alone moves from up to the end, so the second loop does not
// run and the result is empty.
QString trimmedOfBlanks(const QString& text) {
    qsizetype from = 0;
    qsizetype to = text.size();
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (from < to && blank(text.at(from))) {
        ++from;
    }
    while (to > from && blank(text.at(to - 1))) {
        --to;
    }
    return text.mid(from, to - from);
}

}  // namespace

ScopeChoiceModel::ScopeChoiceModel(QObject* parent)
    : QObject(parent), choices_{ProviderKind::claude, ProviderKind::codex, ProviderKind::gemini} {}

void ScopeChoiceModel::setStore(PresentationStore* store) {
    if (store_) {
        // Drops every connection from the old store to this object. Otherwise its changes would
        // still be announced here, and setting the same store again would announce each change
        // twice.
        disconnect(store_, nullptr, this, nullptr);
    }
    store_ = store;
    if (store_) {
        connect(store_, &PresentationStore::selectedScopeChanged, this, [this] {
            emit scopeChanged();
            // The rows carry a "current" mark that follows the scope, so they go stale with it
            // even when the projects and the search stay the same.
            emit rowsChanged();
        });
        connect(store_, &PresentationStore::preferredProviderChanged, this, &ScopeChoiceModel::providerChanged);
    }
    // A new store, or none, can change each value read through it, so all of them are announced
    // without comparing old and new.
    emit scopeChanged();
    emit rowsChanged();
    emit providerChanged();
}

void ScopeChoiceModel::setProjects(QList<ProjectRow> projects) {
    projects_ = std::move(projects);
    // The chip's titles and the pill's rows are both built from this list but have separate
    // signals, so both must be sent.
    emit projectsChanged();
    emit rowsChanged();
}

void ScopeChoiceModel::setChoices(QList<ProviderKind> choices) {
    choices_ = std::move(choices);
    emit providerChanged();
}

QList<ProjectRow> ScopeChoiceModel::filtered(const QList<ProjectRow>& projects, const QString& query) {
    const QString needle = Folding::lower(trimmedOfBlanks(query));
    if (needle.isEmpty()) {
        // The limit holds only here. With 500 projects an empty search gives the first 200, while
        // a search gives all its matches, even those past the 200th project.
        return projects.mid(0, mostListed);
    }
    QList<ProjectRow> found;
    for (const ProjectRow& project : projects) {
        if (Folding::lower(project.name).contains(needle)) {
            found.append(project);
        }
    }
    return found;
}

QString ScopeChoiceModel::scopeName() const {
    return store_ ? store_->selectedScope().label() : ProjectScope::autoScope().label();
}

bool ScopeChoiceModel::scopeIsProject() const {
    return store_ && store_->selectedScope().isProject();
}

QString ScopeChoiceModel::scopeId() const {
    return store_ ? store_->selectedScope().projectId().value_or(QString()) : QString();
}

QString ScopeChoiceModel::scopeLabel() const {
    return QStringLiteral("Project scope: ") + scopeName();
}

QString ScopeChoiceModel::pillTitle() const {
    return scopeIsProject() ? scopeName() : allProjectsTitle();
}

QStringList ScopeChoiceModel::chipTitles() const {
    QStringList titles;
    for (const ProjectRow& project : projects_.mid(0, mostListed)) {
        titles.append(project.name);
    }
    return titles;
}

void ScopeChoiceModel::setOpen(bool open) {
    if (open_ == open) {
        return;
    }
    open_ = open;
    emit openChanged();
}

void ScopeChoiceModel::setQuery(const QString& query) {
    if (query_ == query) {
        return;
    }
    query_ = query;
    emit queryChanged();
    emit rowsChanged();
}

QVariantList ScopeChoiceModel::rows() const {
    // The scope test is made again for each row, so a project with an empty id is not marked
    // current when no project is chosen.
    const QString current = scopeIsProject() ? scopeId() : QString();
    QVariantList rows;
    for (const ProjectRow& project : filtered(projects_, query_)) {
        rows.append(QVariantMap{{QStringLiteral("id"), project.id},
                                {QStringLiteral("name"), project.name},
                                {QStringLiteral("current"), scopeIsProject() && project.id == current}});
    }
    return rows;
}

QString ScopeChoiceModel::providerName() const {
    const std::optional<ProviderKind> chosen = store_ ? store_->preferredProvider() : std::nullopt;
    return chosen ? chosen->shortName() : autoTitle();
}

QString ScopeChoiceModel::providerMark() const {
    const std::optional<ProviderKind> chosen = store_ ? store_->preferredProvider() : std::nullopt;
    // With no preferred AI the mark is still Claude's. providerMarkOpacity draws it at 0.55 then,
    // which tells this case from a chosen Claude at 1.0, so the two methods must keep the same
    // test.
    return chosen.value_or(ProviderKind::claude).rawValue();
}

double ScopeChoiceModel::providerMarkOpacity() const {
    return store_ && store_->preferredProvider() ? 1.0 : 0.55;
}

QString ScopeChoiceModel::providerLabel() const {
    return QStringLiteral("AI: ") + providerName();
}

QStringList ScopeChoiceModel::providerTitles() const {
    QStringList titles;
    for (const ProviderKind kind : choices_) {
        titles.append(kind.shortName());
    }
    return titles;
}

QString ScopeChoiceModel::autoTitle() {
    return QStringLiteral("Auto");
}

QString ScopeChoiceModel::autoProviderTitle() {
    return QStringLiteral("Auto (your primary AI)");
}

QString ScopeChoiceModel::allProjectsTitle() {
    return QStringLiteral("All projects");
}

QString ScopeChoiceModel::allProjectsNote() {
    return QStringLiteral("Your AI decides from the question");
}

QString ScopeChoiceModel::searchPlaceholder() {
    return QStringLiteral("Search projects");
}

QString ScopeChoiceModel::pillHelp() {
    return QStringLiteral("Which project this is about — your AI still goes wherever the question points");
}

QString ScopeChoiceModel::clearHelp() {
    return QStringLiteral("Back to all projects");
}

void ScopeChoiceModel::chooseAuto() {
    if (store_) {
        store_->select(ProjectScope::autoScope());
    }
}

void ScopeChoiceModel::chooseProject(const QString& id, const QString& name) {
    if (store_) {
        store_->select(ProjectScope::project(id, name));
    }
}

// The popover closes even without a store, when chooseAuto does nothing.
void ScopeChoiceModel::pickAll() {
    chooseAuto();
    closePopover();
}

void ScopeChoiceModel::pickProject(const QString& id, const QString& name) {
    chooseProject(id, name);
    closePopover();
}

// Emptying the search sends rowsChanged if there was one, so the next opening starts from the
// unsearched list. Both setters stay silent when nothing changes.
void ScopeChoiceModel::closePopover() {
    setOpen(false);
    setQuery(QString());
}

void ScopeChoiceModel::chooseProvider(const QString& raw) {
    if (store_) {
        store_->setPreferredProvider(ProviderKind::fromRawValue(raw));
    }
}

void ScopeChoiceModel::chooseListed(int index) {
    // The place counts in the whole project list, as in chipTitles, and not in the searched rows.
    // Both use the same limit, so an index from that menu meets the project shown there; others
    // are ignored.
    if (index >= 0 && index < std::min(projects_.size(), mostListed)) {
        chooseProject(projects_.at(index).id, projects_.at(index).name);
    }
}

// The index matches providerTitles, which walks the same list. The automatic choice has no place
// in it and is set through chooseProvider.
void ScopeChoiceModel::chooseProviderAt(int index) {
    if (store_ && index >= 0 && index < choices_.size()) {
        store_->setPreferredProvider(choices_.at(index));
    }
}
