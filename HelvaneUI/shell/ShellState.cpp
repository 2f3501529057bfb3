/*
 * Holds the shell's state behind setters that, except for asked, compare before they store, so an
 * equal write sends no change signal. Writes to the layout, the to-dos and the project blocks also
 * run the persist hook between the store and the signal, and their edit functions change a copy
 * that goes through the matching setter. The to-do actions build on these setters: capture files
 * the draft, toggleDone flips one entry, and confirmTodo uses the question left by askAbout to
 * find the entry a message finishes.
 */
#include "HelvaneUI/shell/ShellState.h"

#include "HelvaneKit/project/TodoConfirmation.h"
#include "HelvaneKit/project/TodoDue.h"
#include "HelvaneKit/text/DayCalendar.h"
#include "Platform/clock/Clock.h"

#include <QUuid>

#include <algorithm>
#include <utility>

namespace {

// Stores the value; true when it differs from the one before.
template <typename T>
bool store(T& field, T value) {
    // The comparison has to come before the move, after which value no longer holds anything to
    // compare.
    if (field == value) {
        return false;
    }
    field = std::move(value);
    return true;
}

// Gives end() when no to-do has the id, so callers check before they dereference. Should an id
// occur twice, the first in the list wins.
QList<QuickTask>::iterator firstTodo(QList<QuickTask>& todos, const QString& id) {
    return std::find_if(todos.begin(), todos.end(), [&](const QuickTask& todo) { return todo.id == id; });
}

}  // namespace

const QSet<ProjectBlock>& ShellState::defaultBlocks() {
    static const QSet<ProjectBlock> blocks{ProjectBlock::work, ProjectBlock::files, ProjectBlock::git,
                                           ProjectBlock::plans, ProjectBlock::log};
    return blocks;
}

ShellState::ShellState(ShellLayout layout, QList<QuickTask> todos, ProjectBlocks projectBlocks, QObject* parent)
    : QObject(parent), layout_(std::move(layout)), todos_(std::move(todos)), projectBlocks_(std::move(projectBlocks)) {}

void ShellState::savedWritten(bool changed) {
    // Reached when the hook itself writes a saved property. The new value is already in place, so
    // the running loop only has to learn whether it must go round again.
    if (persisting_) {
        persistAgain_ = persistAgain_ || changed;
        return;
    }
    persisting_ = true;
    do {
        // Cleared before the hook runs, not after, or a change made by the hook would be
        // forgotten. Example: the hook tidies the layout in its first call, which sets the flag;
        // in the second it writes an equal layout, the flag stays false and the loop ends. A hook
        // therefore has to settle on a value.
        persistAgain_ = false;
        // A copy, so a hook that replaces itself finishes its own call.
        if (const Persist hook = persist) {
            hook(*this);
        }
    } while (persistAgain_);
    persisting_ = false;
}

void ShellState::setLayout(ShellLayout layout) {
    const bool changed = store(layout_, std::move(layout));
    savedWritten(changed);
    // When the hook writes the layout again, that inner setter emits first and this signal follows
    // once the loop has ended, so its listeners find the final value.
    if (changed) {
        emit layoutChanged();
    }
}

void ShellState::editLayout(const std::function<void(ShellLayout&)>& change) {
    // The change works on a copy so that setLayout can still compare old with new; edited in
    // place, layout_ would equal itself and no signal would go out. The other edit functions rely
    // on the same order.
    ShellLayout edited = layout_;
    change(edited);
    setLayout(std::move(edited));
}

void ShellState::setTodos(QList<QuickTask> todos) {
    const bool changed = store(todos_, std::move(todos));
    savedWritten(changed);
    if (changed) {
        emit todosChanged();
    }
}

void ShellState::editTodos(const std::function<void(QList<QuickTask>&)>& change) {
    QList<QuickTask> edited = todos_;
    change(edited);
    setTodos(std::move(edited));
}

void ShellState::setProjectBlocks(ProjectBlocks projectBlocks) {
    const bool changed = store(projectBlocks_, std::move(projectBlocks));
    savedWritten(changed);
    if (changed) {
        emit projectBlocksChanged();
    }
}

void ShellState::editProjectBlocks(const std::function<void(ProjectBlocks&)>& change) {
    ProjectBlocks edited = projectBlocks_;
    change(edited);
    setProjectBlocks(std::move(edited));
}

void ShellState::setTodoDraft(const QString& draft) {
    if (store(todoDraft_, draft)) {
        emit todoDraftChanged();
    }
}

void ShellState::setCelebrating(const std::optional<QString>& id) {
    if (store(celebrating_, id)) {
        emit celebratingChanged();
    }
}

void ShellState::setSelectedTab(const std::optional<QString>& id) {
    if (store(selectedTab_, id)) {
        emit selectedTabChanged();
    }
}

void ShellState::setTodoProject(const std::optional<QString>& id) {
    if (store(todoProject_, id)) {
        emit todoProjectChanged();
    }
}

void ShellState::setImportPhase(const ImportPhase& phase) {
    if (store(importPhase_, phase)) {
        emit importPhaseChanged();
    }
}

void ShellState::setOpenResult(const std::optional<QString>& id) {
    if (store(openResult_, id)) {
        emit openResultChanged();
    }
}

void ShellState::setUnreadResultsOnly(bool only) {
    if (store(unreadResultsOnly_, only)) {
        emit unreadResultsOnlyChanged();
    }
}

void ShellState::setOpenProject(const std::optional<QString>& id) {
    if (store(openProject_, id)) {
        emit openProjectChanged();
    }
}

void ShellState::setAsked(const std::optional<Asked>& asked) {
    asked_ = asked;
    emit askedChanged();
}

void ShellState::go(ShellRoute route) {
    // setLayout saves equal values too, so without this check going to the current page would
    // still call persist.
    if (layout_.lastRoute == route) {
        return;
    }
    editLayout([route](ShellLayout& layout) { layout.lastRoute = route; });
}

qsizetype ShellState::unplanned() const {
    return std::count_if(todos_.cbegin(), todos_.cend(),
                         [](const QuickTask& todo) { return todo.state == QuickTask::State::captured; });
}

QSet<ProjectBlock> ShellState::blocks(const QString& projectId) const {
    const auto entry = projectBlocks_.constFind(projectId);
    return entry != projectBlocks_.cend() ? *entry : defaultBlocks();
}

void ShellState::capture(const QList<ShellProject>& projects) {
    const QString text = todoDraft_.trimmed();
    if (text.isEmpty()) {
        return;
    }
    QuickTask todo;
    todo.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    todo.text = text;
    if (todoProject_) {
        // A chosen project that is missing from the list does not stop the capture; the to-do is
        // just filed without a project.
        const auto project = std::find_if(projects.cbegin(), projects.cend(),
                                          [&](const ShellProject& candidate) { return candidate.id == *todoProject_; });
        if (project != projects.cend()) {
            todo.projectId = project->id;
            todo.projectName = project->name;
        }
    }
    todo.createdAt = platform::Clock::shared().now();
    todo.state = QuickTask::State::captured;
    // The creation time doubles as "now" for reading the due words, so both rest on one clock
    // reading. The words stay in the text.
    if (const std::optional<TodoDue> due = TodoDue::fromText(text, todo.createdAt, DayCalendar::current())) {
        todo.due = due->date;
        todo.allDay = due->allDay;
    }
    editTodos([&todo](QList<QuickTask>& todos) { todos.prepend(todo); });
    setTodoDraft(QString());
}

void ShellState::toggleDone(const QString& id) {
    // An unknown id leaves before editTodos, which would otherwise save an unchanged list.
    if (firstTodo(todos_, id) == todos_.end()) {
        return;
    }
    editTodos([&id](QList<QuickTask>& todos) {
        QuickTask& todo = *firstTodo(todos, id);
        // The state before done is not remembered, so undoing always leads to captured.
        todo.state = todo.state == QuickTask::State::done ? QuickTask::State::captured : QuickTask::State::done;
    });
}

void ShellState::askAbout(const QString& id, const QDateTime& at) {
    setAsked(Asked{id, at});
}

std::optional<QString> ShellState::confirmTodo(const QString& message, const QDateTime& now) {
    std::optional<QString> askedId;
    // The limit is 1800 * 1000 = 1,800,000 ms and is exclusive: a question asked at 12:00:00 still
    // counts at 12:29:59 but no longer at 12:30:00.
    if (asked_ && asked_->at.msecsTo(now) < askedForSeconds * 1000) {
        askedId = asked_->id;
    }
    // The id was copied into askedId above, as this clears the question before the match needs it,
    // whether or not a match follows.
    setAsked(std::nullopt);
    QList<TodoConfirmation::OpenTodo> open;
    for (const QuickTask& todo : todos_) {
        if (todo.state != QuickTask::State::done) {
            open.append({todo.id, todo.text});
        }
    }
    const std::optional<QString> id = TodoConfirmation::match(message, open, askedId);
    // The matched id is checked against the list as well, since the edit below dereferences the
    // search result unchecked.
    if (!id || firstTodo(todos_, *id) == todos_.end()) {
        return std::nullopt;
    }
    editTodos([&id](QList<QuickTask>& todos) { firstTodo(todos, *id)->state = QuickTask::State::done; });
    // Set after the edit, so listeners of celebratingChanged find the to-do already done and
    // saved. The same id twice in a row, with no reset between, sends no second signal.
    setCelebrating(id);
    return id;
}
