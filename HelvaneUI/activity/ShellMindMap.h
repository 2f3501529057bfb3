#pragma once

#include "HelvaneUI/activity/MindMapModel.h"
#include "HelvaneUI/shell/NotchShellModel.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The expanded shell's Mind map page fed from the shell: the shell's
// projects and the host's live items in lanes, no node selected, the
// system's reduce-motion setting, and a stop sent to the host.
//
// GUI thread only.
class ShellMindMap : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(NotchShellModel* shell READ shell WRITE setShell NOTIFY shellChanged)
    Q_PROPERTY(MindMapModel* map READ map CONSTANT)

public:
    explicit ShellMindMap(QObject* parent = nullptr);

    NotchShellModel* shell() const { return shell_; }
    void setShell(NotchShellModel* shell);
    MindMapModel* map() { return &map_; }

signals:
    void shellChanged();

private:
    void show();

    QPointer<NotchShellModel> shell_;
    MindMapModel map_;
};
