#pragma once

#include "HelvaneKit/connect/ViewState.h"
#include "HelvaneKit/connect/WorkspaceSnapshot.h"
#include "HelvaneUI/foundation/Palette.h"
#include "HelvaneUI/phone/ProjectViewTab.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <set>

// The desktop's page of one project over the workspace's load state: the
// back label, the name and whether it is shared stay in every state; with
// a snapshot come the counters of the project's agents, the four tabs and
// the chosen tab: Activity lists the agents by environment, folded to
// three rows per group until unfolded, the others a notice. The tab and
// the unfolded groups are the page's own: they start as the host says and
// then follow the user alone.
class ProjectViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name NOTIFY projectChanged)
    Q_PROPERTY(QString sharingLine READ sharingLine NOTIFY projectChanged)
    Q_PROPERTY(QVariantMap viewState READ viewState NOTIFY stateChanged)
    Q_PROPERTY(bool hasSnapshot READ hasSnapshot NOTIFY stateChanged)
    Q_PROPERTY(QString provenance READ provenance NOTIFY stateChanged)
    // [value, label] of resources, working and results.
    Q_PROPERTY(QVariantList strip READ strip NOTIFY shownChanged)
    // The tabs' labels, in order; the chosen one's label.
    Q_PROPERTY(QStringList tabs READ tabs CONSTANT)
    Q_PROPERTY(QString tab READ tabLabel NOTIFY tabChanged)
    // The notice in place of the tab's content (a view state map), or an
    // empty map on Activity with agents.
    Q_PROPERTY(QVariantMap notice READ notice NOTIFY shownChanged)
    // On Activity, `projectpagelook::groupEntry` of each group.
    Q_PROPERTY(QVariantList groups READ groups NOTIFY shownChanged)
    // The page's own texts: back.
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)

public:
    using Snapshot = ViewState<WorkspaceSnapshot>;

    explicit ProjectViewModel(QObject* parent = nullptr);

    void setProject(const ProjectRow& project);
    void setState(const Snapshot& state);
    // The tab the page opens on; once shown, the page keeps the user's.
    void setInitialTab(ProjectViewTab tab);

    QString name() const { return project_.name; }
    QString sharingLine() const;
    QVariantMap viewState() const { return viewState_; }
    bool hasSnapshot() const { return snapshot_.has_value(); }
    QString provenance() const;
    QVariantList strip() const;
    static QStringList tabs();
    ProjectViewTab tab() const { return tab_; }
    QString tabLabel() const { return projectviewtab::label(tab_); }
    QVariantMap notice() const;
    QVariantList groups() const;
    static QVariantMap texts();
    // Colours and fonts on the window's palette: barFill, chosenFill,
    // chosenText, otherText, groupText; tabFont, groupFont.
    Q_INVOKABLE static QVariantMap look(const Palette& palette);
    bool isUnfolded(ExecutionEnvironment environment) const { return unfolded_.contains(environment); }

    // A tab by its label; any other text changes nothing.
    Q_INVOKABLE void chooseTab(const QString& label);
    // Unfolds the group of that environment (by its shown name), or folds
    // it back.
    Q_INVOKABLE void toggleGroup(const QString& environment);

signals:
    void projectChanged();
    void stateChanged();
    void shownChanged();
    void tabChanged();

private:
    ProjectRow project_;
    std::optional<WorkspaceSnapshot> snapshot_;
    QVariantMap viewState_;
    ProjectViewTab tab_ = ProjectViewTab::activity;
    bool tabChosen_ = false;
    std::set<ExecutionEnvironment> unfolded_;
};
