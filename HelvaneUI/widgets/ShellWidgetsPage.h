#pragma once

#include "HelvaneUI/canvas/CanvasShellData.h"
#include "HelvaneUI/shell/NotchShellModel.h"
#include "HelvaneUI/widgets/WidgetsRouteModel.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The expanded shell's Widgets page fed from the shell: the host's tabs,
// the selected tab kept in the shell state both ways, and a request for a
// new tab put into the conversation's draft on the notch, never sent.
//
// GUI thread only.
class ShellWidgetsPage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(NotchShellModel* shell READ shell WRITE setShell NOTIFY shellChanged)
    // The page's own model, made by the page.
    Q_PROPERTY(WidgetsRouteModel* route READ route WRITE setRoute NOTIFY routeChanged)
    // The shell's data for the widgets that draw it.
    Q_PROPERTY(CanvasShellData shellData READ shellData NOTIFY shellDataChanged)

public:
    using QObject::QObject;

    NotchShellModel* shell() const { return shell_; }
    void setShell(NotchShellModel* shell);
    WidgetsRouteModel* route() const { return route_; }
    void setRoute(WidgetsRouteModel* route);
    CanvasShellData shellData() const;

signals:
    void shellChanged();
    void routeChanged();
    void shellDataChanged();

private:
    void follow();
    void show();

    QPointer<NotchShellModel> shell_;
    QPointer<WidgetsRouteModel> route_;
    QList<QMetaObject::Connection> connections_;
};
