#pragma once

#include "HelvaneUI/foundation/ShellLayout.h"
#include "HelvaneUI/shell/ImportPhase.h"
#include "HelvaneUI/shell/ProjectBlock.h"
#include "HelvaneUI/shell/QuickTask.h"
#include "HelvaneUI/shell/ShellProject.h"
#include "Platform/result/Result.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

// The one observable model behind the notch shell, used on the GUI thread:
// what outlives a launch (the layout, the quick to-dos, the blocks of each
// project page) beside the transient state of the pages.
//
// Every property notifies only on a real change, except `asked`, which
// notifies on every write. Assigning `layout`, `todos` or `projectBlocks`
// calls `persist`, also with an equal value; an in-place change goes through
// editLayout, editTodos or editProjectBlocks, one change and one `persist`.
// `persist` runs synchronously with the new value in place, before the
// change signal. It is never called from inside itself: a saved property
// changed while it runs makes one more call after it returns, and an equal
// write made there makes none, so a hook that normalises what it saves ends.
class ShellState : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString todoDraft READ todoDraft WRITE setTodoDraft NOTIFY todoDraftChanged)
    Q_PROPERTY(bool unreadResultsOnly READ unreadResultsOnly WRITE setUnreadResultsOnly NOTIFY unreadResultsOnlyChanged)
    Q_PROPERTY(qsizetype unplanned READ unplanned NOTIFY todosChanged)

public:
    using ProjectBlocks = QHash<QString, QSet<ProjectBlock>>;
    using Persist = std::function<void(ShellState&)>;

    // The to-do the user was last asked about, and when.
    struct Asked {
        QString id;
        QDateTime at;
        bool operator==(const Asked&) const = default;
    };

    // What outlives a launch: the layout, the to-dos newest first and, when
    // the saved data had one, the table of project page blocks.
    //
    // JSON: "layout" (the layout's stored form) and "todos" (an array of
    // to-dos) are required; "projectBlocks", absent or null for none, is an
    // object of arrays of block names, a name listed twice counting once.
    // Anything that does not read (a missing key, a wrong type, one bad
    // to-do, a block name other than the seven, compared exactly) fails the
    // whole record; other keys are ignored.
    //
    // Restoring is the host's: an absent table becomes an empty one, under
    // which every project shows the default blocks; a record that fails to
    // read is kept (moved aside, with the error logged) before the host
    // starts from defaults, so one bad to-do never costs the saved file.
    class Stored {
    public:
        ShellLayout layout;
        QList<QuickTask> todos;
        std::optional<ProjectBlocks> projectBlocks;

        // "projectBlocks" only when the table is present, as {} when empty;
        // each project's blocks in declared order.
        QJsonObject toJson() const;
        static platform::Result<Stored> fromJson(const QJsonObject& object);

        bool operator==(const Stored&) const = default;

    private:
        friend class ShellState;
        Stored() = default;
    };

    // How long after askAbout a bare confirmation still means the asked
    // to-do.
    static constexpr qint64 askedForSeconds = 1800;

    // The blocks of a project page without an entry in projectBlocks.
    static const QSet<ProjectBlock>& defaultBlocks();

    ShellState(ShellLayout layout, QList<QuickTask> todos, ProjectBlocks projectBlocks, QObject* parent = nullptr);

    // The host's save hook; assigning it notifies nobody.
    Persist persist;

    const ShellLayout& layout() const { return layout_; }
    void setLayout(ShellLayout layout);
    void editLayout(const std::function<void(ShellLayout&)>& change);

    const QList<QuickTask>& todos() const { return todos_; }
    void setTodos(QList<QuickTask> todos);
    void editTodos(const std::function<void(QList<QuickTask>&)>& change);

    const ProjectBlocks& projectBlocks() const { return projectBlocks_; }
    void setProjectBlocks(ProjectBlocks projectBlocks);
    void editProjectBlocks(const std::function<void(ProjectBlocks&)>& change);

    const QString& todoDraft() const { return todoDraft_; }
    void setTodoDraft(const QString& draft);
    const std::optional<QString>& celebrating() const { return celebrating_; }
    void setCelebrating(const std::optional<QString>& id);
    const std::optional<QString>& selectedTab() const { return selectedTab_; }
    void setSelectedTab(const std::optional<QString>& id);
    const std::optional<QString>& todoProject() const { return todoProject_; }
    void setTodoProject(const std::optional<QString>& id);
    const ImportPhase& importPhase() const { return importPhase_; }
    void setImportPhase(const ImportPhase& phase);
    const std::optional<QString>& openResult() const { return openResult_; }
    void setOpenResult(const std::optional<QString>& id);
    bool unreadResultsOnly() const { return unreadResultsOnly_; }
    void setUnreadResultsOnly(bool only);
    const std::optional<QString>& openProject() const { return openProject_; }
    void setOpenProject(const std::optional<QString>& id);
    const std::optional<Asked>& asked() const { return asked_; }
    void setAsked(const std::optional<Asked>& asked);

    // The state's layout, to-dos and (always present) block table.
    Stored stored() const;

    // The page shown and remembered: layout().lastRoute.
    ShellRoute route() const { return layout_.lastRoute; }
    // Shows and remembers the page; nothing when it is the current one.
    Q_INVOKABLE void go(ShellRoute route);

    // How many to-dos are still captured.
    qsizetype unplanned() const;

    // The project's entry in projectBlocks (also an empty one), else the
    // default blocks.
    Q_INVOKABLE QSet<ProjectBlock> blocks(const QString& projectId) const;

    // Turns the trimmed draft into a captured to-do at the front of the list,
    // due when its words say so (now on the shared clock, in the host's
    // calendar), filed under the first listed project that todoProject
    // names; then empties the draft. A blank draft changes nothing.
    Q_INVOKABLE void capture(const QList<ShellProject>& projects);

    // Done becomes captured; every other state becomes done.
    Q_INVOKABLE void toggleDone(const QString& id);

    Q_INVOKABLE void askAbout(const QString& id, const QDateTime& at);

    // The id of the open to-do the user's message marks done, which is then
    // done and celebrated; the asked question counts when it is younger than
    // askedForSeconds at `now`, and is cleared on every call.
    Q_INVOKABLE std::optional<QString> confirmTodo(const QString& message, const QDateTime& now);

signals:
    void layoutChanged();
    void todosChanged();
    void projectBlocksChanged();
    void todoDraftChanged();
    void celebratingChanged();
    void selectedTabChanged();
    void todoProjectChanged();
    void importPhaseChanged();
    void openResultChanged();
    void unreadResultsOnlyChanged();
    void openProjectChanged();
    void askedChanged();

private:
    // Calls persist after a write of a saved property, or, inside persist,
    // asks for one more call when the write changed something.
    void savedWritten(bool changed);

    ShellLayout layout_;
    QList<QuickTask> todos_;
    ProjectBlocks projectBlocks_;
    QString todoDraft_;
    std::optional<QString> celebrating_;
    std::optional<QString> selectedTab_;
    std::optional<QString> todoProject_;
    ImportPhase importPhase_;
    std::optional<QString> openResult_;
    bool unreadResultsOnly_ = false;
    std::optional<QString> openProject_;
    std::optional<Asked> asked_;

    bool persisting_ = false;
    bool persistAgain_ = false;
};
