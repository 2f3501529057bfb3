#pragma once

#include "HelvaneUI/projects/ProjectsRouteModel.h"
#include "HelvaneUI/shell/NotchShellModel.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The expanded shell's Projects page fed from the shell: the shell's
// projects with the live work merged in, the import's phase, the open
// project's page and the shell data, the host's twenty callbacks, and the
// open project's blocks as the shell state keeps them (its default blocks
// without an entry), a changed set written back under the open project and
// nowhere while none is open.
//
// GUI thread only.
class ShellProjectsPage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(NotchShellModel* shell READ shell WRITE setShell NOTIFY shellChanged)
    // The page's own model, made by the page.
    Q_PROPERTY(ProjectsRouteModel* route READ route WRITE setRoute NOTIFY routeChanged)

public:
    using QObject::QObject;

    NotchShellModel* shell() const { return shell_; }
    void setShell(NotchShellModel* shell);
    ProjectsRouteModel* route() const { return route_; }
    void setRoute(ProjectsRouteModel* route);

signals:
    void shellChanged();
    void routeChanged();

private:
    void follow();
    void show();

    QPointer<NotchShellModel> shell_;
    QPointer<ProjectsRouteModel> route_;
    QList<QMetaObject::Connection> connections_;
};
