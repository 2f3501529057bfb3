/*
 * Turns the shell state's to-dos, draft and chosen project into plain values for QML, and passes
 * the user's actions on to the state or the host. Actions leave the page's own fields alone: a
 * change comes back through the state's signals to refresh(), which computes the whole page anew,
 * compares it with what is held and emits a single changed() if something differs. The static
 * helpers settle the split, the looks and the notes. Without a state the page shows an empty list
 * and its actions do nothing.
 */
#include "HelvaneUI/shell/TodoPage.h"

#include "HelvaneKit/text/DayCalendar.h"
#include "HelvaneUI/foundation/Connections.h"
#include "Platform/clock/Clock.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

// The free functions here have no tr() of their own; naming the class as context files their
// strings with those the class translates.
QString todoText(const char* text) {
    return QCoreApplication::translate("TodoPage", text);
}

// An absent due label or project name becomes an empty string, so QML finds the same keys in each
// row.
QVariantMap rowValues(const TodoPage::RowLook& row) {
    return {{u"id"_s, row.id},
            {u"text"_s, row.text},
            {u"doneLook"_s, row.doneLook},
            {u"celebrating"_s, row.celebrating},
            {u"accessibleHint"_s, row.accessibleHint},
            {u"due"_s, row.due.value_or(QString())},
            {u"dueSymbol"_s, row.dueSymbol},
            {u"overdue"_s, row.overdue},
            {u"byAI"_s, row.byAI},
            {u"projectName"_s, row.projectName.value_or(QString())}};
}

}  // namespace

TodoPage::Split TodoPage::split(const QList<QuickTask>& todos, const std::optional<QString>& celebrating) {
    Split split;
    for (const QuickTask& task : todos) {
        // With nothing celebrated the comparison is false and `done` alone decides. A done to-do
        // "a" stays in `open` while `celebrating` is "a", and moves to `completed` at the first
        // refresh after that.
        const bool done = task.state == QuickTask::State::done;
        (!done || task.id == celebrating ? split.open : split.completed).append(task);
    }
    return split;
}

// An id that no listed project has gives none, just like no id, and refresh() then leaves the hint
// empty.
std::optional<ShellProject> TodoPage::chosenProject(const std::optional<QString>& id,
                                                    const QList<ShellProject>& projects) {
    if (!id) {
        return std::nullopt;
    }
    for (const ShellProject& project : projects) {
        if (project.id == *id) {
            return project;
        }
    }
    return std::nullopt;
}

bool TodoPage::addable(const QString& draft) {
    return !draft.trimmed().isEmpty();
}

QString TodoPage::completedTitleFor(qsizetype count) {
    return tr("Completed (%1)").arg(count);
}

QString TodoPage::emptyNoteFor(const Split& split) {
    // A celebrated to-do sits in `open` although it is done, so the "all caught up" note waits
    // until the celebration is over.
    if (!split.open.isEmpty()) {
        return {};
    }
    return split.completed.isEmpty() ? tr("Nothing to do yet.") : tr("You’re all caught up.");
}

TodoPage::RowLook TodoPage::rowLook(const QuickTask& task, const std::optional<QString>& celebrating,
                                    const QDateTime& now, const DayCalendar& calendar) {
    const bool done = task.state == QuickTask::State::done;
    const bool celebrated = celebrating && *celebrating == task.id;
    RowLook look;
    look.id = task.id;
    look.text = task.text;
    look.celebrating = celebrated;
    look.doneLook = done && !celebrated;
    // The hint follows the real state, not the look: a celebrated to-do has `doneLook` false but
    // already offers "Mark incomplete".
    look.accessibleHint = done ? tr("Mark incomplete") : tr("Mark complete");
    look.due = task.dueLabel(now, calendar);
    // An unset `allDay` counts as a timed to-do and gets the alarm. The symbol is filled in even
    // when there is no due label.
    look.dueSymbol = task.allDay.value_or(false) ? u"calendar"_s : u"alarm"_s;
    look.overdue = task.overdue(now, calendar);
    look.byAI = task.byAI.value_or(false);
    look.projectName = task.projectName;
    return look;
}

TodoPage::TodoPage(QObject* parent) : QObject(parent) {
    // Gives the page its look before a state is set: the "Nothing to do yet." note and a menu list
    // holding just the disabled plan item.
    refresh();
}

void TodoPage::setState(ShellState* state) {
    if (state_ == state) {
        return;
    }
    // The old state's connections must end before the new ones join the same list, or changes in a
    // state no longer shown would still rebuild the page.
    letGo(stateConnections_);
    state_ = state;
    if (state_) {
        for (auto signal : {&ShellState::todosChanged, &ShellState::todoDraftChanged, &ShellState::celebratingChanged,
                            &ShellState::todoProjectChanged}) {
            stateConnections_ << connect(state_, signal, this, &TodoPage::refresh);
        }
    }
    emit stateChanged();
    refresh();
}

// No refresh is needed here, since none of the shown values depends on the host.
void TodoPage::setHost(ShellHost* host) {
    if (host_ != host) {
        host_ = host;
        emit hostChanged();
    }
}

void TodoPage::setProjects(const QList<ShellProject>& projects) {
    if (projects_ != projects) {
        projects_ = projects;
        refresh();
    }
}

namespace {

// Two projects give five items: the personal list, both projects, a divider and the plan. Without
// projects the plan item stands alone, with no divider above it.
QVariantList menuOf(const QList<ShellProject>& projects, qsizetype unplanned) {
    QVariantList items;
    if (!projects.isEmpty()) {
        items.append(QVariantMap{{u"kind"_s, u"personal"_s},
                                 {u"id"_s, QString()},
                                 {u"title"_s, todoText("Personal list")},
                                 {u"enabled"_s, true}});
        for (const ShellProject& project : projects) {
            items.append(QVariantMap{{u"kind"_s, u"project"_s},
                                     {u"id"_s, project.id},
                                     {u"title"_s, todoText("Add to %1").arg(project.name)},
                                     {u"enabled"_s, true}});
        }
        items.append(QVariantMap{
            {u"kind"_s, u"divider"_s}, {u"id"_s, QString()}, {u"title"_s, QString()}, {u"enabled"_s, false}});
    }
    items.append(QVariantMap{{u"kind"_s, u"plan"_s},
                             {u"id"_s, QString()},
                             {u"title"_s, todoText("Prepare shared plan")},
                             {u"enabled"_s, unplanned > 0}});
    return items;
}

}  // namespace

QString TodoPage::placeholder() {
    return tr("New to-do");
}

QString TodoPage::addLabel() {
    return tr("Add to-do");
}

QString TodoPage::menuLabel() {
    return tr("More to-do actions");
}

QString TodoPage::byAITooltip() {
    return tr("Added by your AI");
}

void TodoPage::setDraft(const QString& draft) {
    if (state_) {
        state_->setTodoDraft(draft);
    }
}

void TodoPage::add() {
    if (state_) {
        // The draft and the chosen project's id were already handed to the state, so just the list
        // of projects goes along.
        state_->capture(projects_);
    }
}

void TodoPage::toggle(const QString& id) {
    if (state_) {
        state_->toggleDone(id);
    }
}

void TodoPage::choosePersonal() {
    if (state_) {
        // No project means the personal list.
        state_->setTodoProject(std::nullopt);
    }
}

void TodoPage::chooseProject(const QString& id) {
    if (state_) {
        state_->setTodoProject(id);
    }
}

void TodoPage::prepareSharedPlan() {
    // Asks the state for the count again, because the menu's enabled flag dates from the last
    // refresh().
    if (host_ && state_ && state_->unplanned() > 0) {
        host_->prepareSharedPlan();
    }
}

void TodoPage::refresh() {
    const QList<QuickTask> todos = state_ ? state_->todos() : QList<QuickTask>();
    const std::optional<QString> celebrating = state_ ? state_->celebrating() : std::nullopt;
    const Split parts = split(todos, celebrating);
    // One reading of the clock serves all rows, so their due labels and overdue marks agree with
    // each other. No timer runs here: the labels age until something calls refresh().
    const QDateTime now = platform::Clock::shared().now();
    const DayCalendar calendar = DayCalendar::current();
    QVariantList open;
    for (const QuickTask& task : parts.open) {
        open.append(rowValues(rowLook(task, celebrating, now, calendar)));
    }
    QVariantList completed;
    for (const QuickTask& task : parts.completed) {
        completed.append(rowValues(rowLook(task, celebrating, now, calendar)));
    }
    const qsizetype unplanned = state_ ? state_->unplanned() : 0;
    const std::optional<ShellProject> project = chosenProject(state_ ? state_->todoProject() : std::nullopt, projects_);
    const QString draft = state_ ? state_->todoDraft() : QString();
    const QString hint = project ? tr("Adding to %1").arg(project->name) : QString();
    // With no projects and nothing unplanned the menu would hold a single disabled item, so it is
    // hidden.
    const bool showsMenu = !projects_.isEmpty() || unplanned >= 1;
    const QVariantList menu = menuOf(projects_, unplanned);
    const QString emptyNote = emptyNoteFor(parts);
    const QString completedTitle = parts.completed.isEmpty() ? QString() : completedTitleFor(parts.completed.size());
    // A new shown value has to join both this comparison and the assignments below; left out of
    // the comparison, a change in it alone would never reach QML. `canAdd` needs no entry, being
    // derived from `draft_`.
    if (draft == draft_ && hint == hint_ && showsMenu == showsMenu_ && menu == menu_ && emptyNote == emptyNote_ &&
        open == openRows_ && completed == completedRows_ && completedTitle == completedTitle_) {
        return;
    }
    draft_ = draft;
    hint_ = hint;
    showsMenu_ = showsMenu;
    menu_ = menu;
    emptyNote_ = emptyNote;
    openRows_ = open;
    completedRows_ = completed;
    completedTitle_ = completedTitle;
    // Emitted once all fields are stored, so a binding that reads several of them sees one
    // consistent page.
    emit changed();
}
