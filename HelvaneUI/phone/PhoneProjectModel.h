#pragma once

#include "HelvaneKit/connect/WorkspaceSnapshot.h"
#include "HelvaneUI/phone/PhoneRoute.h"
#include "HelvaneUI/phone/ProjectViewTab.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <set>

// What the phone's project screen shows of one project: its subtitle, the
// counters of its agents, the tab picker and, on the Activity tab, its
// agents grouped by where they run, long groups cut to three until
// expanded. The selected tab and the expanded groups are this screen's
// own and live as long as it does; the title and subtitle follow the row
// the screen was made with, everything else the current snapshot.
class PhoneProjectModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title NOTIFY projectChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY projectChanged)
    // [value, label] texts of the resources, working and results counters.
    Q_PROPERTY(QVariantList counters READ counters NOTIFY shownChanged)
    // The selected tab by its raw name ("activity", …).
    Q_PROPERTY(QString tab READ tabName WRITE selectTab NOTIFY tabChanged)
    Q_PROPERTY(QStringList tabs READ tabs CONSTANT)
    // The notice in place of the groups: the tab's own on every tab but
    // Activity, there only when the project has no agents; else empty.
    Q_PROPERTY(QString notice READ notice NOTIFY shownChanged)
    // On the Activity tab, one entry per group: {environment, header, rows,
    // toggle}; each row {id, title, subtitle, provider, state, separator};
    // `toggle` is the toggle's text, empty for a group without one.
    Q_PROPERTY(QVariantList groups READ groups NOTIFY shownChanged)
    // The screen's fixed texts: back, more.
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)

public:
    explicit PhoneProjectModel(QObject* parent = nullptr);

    void setProject(const ProjectRow& project);
    void setSnapshot(const WorkspaceSnapshot& snapshot);
    void setGo(PhoneGo go) { go_ = std::move(go); }

    QString title() const { return project_.name; }
    QString subtitle() const;
    QVariantList counters() const;
    ProjectViewTab tab() const { return tab_; }
    void setTab(ProjectViewTab tab);
    QString tabName() const { return projectviewtab::rawValue(tab_); }
    // A name no tab has changes nothing.
    void selectTab(const QString& name);
    static QStringList tabs();
    Q_INVOKABLE static QString tabLabel(const QString& name);
    QString notice() const;
    QVariantList groups() const;
    static QVariantMap texts();

    // The project's agents, in snapshot order.
    QList<AgentRow> agents() const;
    bool isExpanded(ExecutionEnvironment environment) const { return expanded_.contains(environment); }

    // Expands the group of that raw environment name, or collapses it when
    // expanded; other groups keep theirs.
    Q_INVOKABLE void toggle(const QString& environment);
    // The project's agent of that id, with its whole row.
    Q_INVOKABLE void openAgent(const QString& id) const;

    // A group of this many agents or more is cut short until expanded.
    static constexpr int cutFrom = 4;
    static constexpr int shownWhenCut = 3;

signals:
    void projectChanged();
    void tabChanged();
    void shownChanged();

private:
    QVariantMap groupEntry(const WorkspaceSnapshot::AgentGroup& group) const;

    ProjectRow project_;
    WorkspaceSnapshot snapshot_;
    ProjectViewTab tab_ = ProjectViewTab::activity;
    std::set<ExecutionEnvironment> expanded_;
    PhoneGo go_;
};
