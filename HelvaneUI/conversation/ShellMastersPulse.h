#pragma once

#include "HelvaneUI/conversation/MastersPulseModel.h"
#include "HelvaneUI/shell/NotchShellModel.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The masters' pulse line of the expanded shell's home fed from the shell:
// the host's pulse while it gives one, and its opening asking the host's
// `openMasters` for the pulse's project (nothing without one). `messageId`
// changes with the pulse's message, empty without a pulse.
//
// GUI thread only.
class ShellMastersPulse : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(NotchShellModel* shell READ shell WRITE setShell NOTIFY shellChanged)
    Q_PROPERTY(MastersPulseModel* pulse READ pulse CONSTANT)
    Q_PROPERTY(QString messageId READ messageId NOTIFY messageIdChanged)

public:
    explicit ShellMastersPulse(QObject* parent = nullptr);

    NotchShellModel* shell() const { return shell_; }
    void setShell(NotchShellModel* shell);
    MastersPulseModel* pulse() { return &pulse_; }
    const QString& messageId() const { return messageId_; }

signals:
    void shellChanged();
    void messageIdChanged();

private:
    void show();

    QPointer<NotchShellModel> shell_;
    MastersPulseModel pulse_;
    QString messageId_;
};
