#pragma once

#include "HelvaneUI/shell/QuickTask.h"
#include "HelvaneUI/shell/ShellHost.h"
#include "HelvaneUI/shell/ShellProject.h"
#include "HelvaneUI/shell/ShellState.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The To-do page over the shell state: the add field and its button, the
// project new to-dos go to with its hint, the menu of projects and "Prepare
// shared plan", the open to-dos (with the one being celebrated) and the
// completed ones in a group. Every change is an operation of the state;
// only "Prepare shared plan" goes to the host. Due labels and the overdue
// mark are read at the shared clock's now, in the host's calendar, each
// time the rows are built. GUI thread only.
class TodoPage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ShellState* state READ state WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(ShellHost* host READ host WRITE setHost NOTIFY hostChanged)
    Q_PROPERTY(QString draft READ draft NOTIFY changed)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY changed)
    // "Adding to <name>", or empty.
    Q_PROPERTY(QString hint READ hint NOTIFY changed)
    Q_PROPERTY(bool showsMenu READ showsMenu NOTIFY changed)
    // {kind ("personal", "project", "divider", "plan"), id, title, enabled}.
    Q_PROPERTY(QVariantList menu READ menu NOTIFY changed)
    // "You’re all caught up.", "Nothing to do yet." or empty.
    Q_PROPERTY(QString emptyNote READ emptyNote NOTIFY changed)
    // {id, text, doneLook, celebrating, accessibleHint, due, dueSymbol,
    // overdue, byAI, projectName} per to-do.
    Q_PROPERTY(QVariantList openRows READ openRows NOTIFY changed)
    Q_PROPERTY(QVariantList completedRows READ completedRows NOTIFY changed)
    // "Completed (3)", or empty when nothing is completed.
    Q_PROPERTY(QString completedTitle READ completedTitle NOTIFY changed)
    Q_PROPERTY(QString placeholder READ placeholder CONSTANT)
    Q_PROPERTY(QString addLabel READ addLabel CONSTANT)
    Q_PROPERTY(QString menuLabel READ menuLabel CONSTANT)
    Q_PROPERTY(QString byAITooltip READ byAITooltip CONSTANT)

public:
    struct Split {
        QList<QuickTask> open;
        QList<QuickTask> completed;
    };
    // Every to-do not done, and the done one being celebrated, in the
    // list's order; then every other done one.
    static Split split(const QList<QuickTask>& todos, const std::optional<QString>& celebrating);
    // The project the hint names: the first listed with that id.
    static std::optional<ShellProject> chosenProject(const std::optional<QString>& id,
                                                     const QList<ShellProject>& projects);
    // Whether a draft, trimmed of white space and line breaks, can be added.
    static bool addable(const QString& draft);
    static QString completedTitleFor(qsizetype count);
    static QString emptyNoteFor(const Split& split);

    struct RowLook {
        QString id;
        QString text;
        bool doneLook = false;
        bool celebrating = false;
        QString accessibleHint;
        std::optional<QString> due;
        QString dueSymbol;
        bool overdue = false;
        bool byAI = false;
        std::optional<QString> projectName;
        bool operator==(const RowLook&) const = default;
    };
    static RowLook rowLook(const QuickTask& task, const std::optional<QString>& celebrating, const QDateTime& now,
                           const DayCalendar& calendar);

    explicit TodoPage(QObject* parent = nullptr);

    ShellState* state() const { return state_; }
    void setState(ShellState* state);
    ShellHost* host() const { return host_; }
    void setHost(ShellHost* host);
    // The shell data's projects, offered in the menu.
    void setProjects(const QList<ShellProject>& projects);

    QString draft() const { return draft_; }
    bool canAdd() const { return addable(draft_); }
    QString hint() const { return hint_; }
    bool showsMenu() const { return showsMenu_; }
    QVariantList menu() const { return menu_; }
    QString emptyNote() const { return emptyNote_; }
    QVariantList openRows() const { return openRows_; }
    QVariantList completedRows() const { return completedRows_; }
    QString completedTitle() const { return completedTitle_; }

    static QString placeholder();
    static QString addLabel();
    static QString menuLabel();
    static QString byAITooltip();

    Q_INVOKABLE void setDraft(const QString& draft);
    // Return in the field, or the add button.
    Q_INVOKABLE void add();
    Q_INVOKABLE void toggle(const QString& id);
    // A menu item: "personal", a project's id after "project", or "plan".
    Q_INVOKABLE void choosePersonal();
    Q_INVOKABLE void chooseProject(const QString& id);
    Q_INVOKABLE void prepareSharedPlan();
    // Builds the rows again at the clock's now.
    Q_INVOKABLE void refresh();

signals:
    void stateChanged();
    void hostChanged();
    void changed();

private:
    QPointer<ShellState> state_;
    QPointer<ShellHost> host_;
    QList<QMetaObject::Connection> stateConnections_;
    QList<ShellProject> projects_;
    QString draft_;
    QString hint_;
    bool showsMenu_ = false;
    QVariantList menu_;
    QString emptyNote_;
    QVariantList openRows_;
    QVariantList completedRows_;
    QString completedTitle_;
};
