#pragma once

#include "HelvaneUI/shell/HomeAnswerInputs.h"
#include "HelvaneUI/shell/NotchShellModel.h"
#include "HelvaneUI/shell/ShellControlActions.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// What the models of the home answer's pieces share: the shell they read,
// followed so that each works its look out again whenever the shell's
// conversation, its host's canvas record or its view state changes, and
// the way to the Chat page.
//
// GUI thread only.
class HomeAnswerModel : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(NotchShellModel* shell READ shell WRITE setShell NOTIFY shellChanged)

public:
    NotchShellModel* shell() const { return shell_; }
    void setShell(NotchShellModel* shell);

signals:
    void shellChanged();

protected:
    explicit HomeAnswerModel(QObject* parent = nullptr) : QObject(parent) {}
    // Works the look out again from the shell.
    virtual void update() = 0;
    // The control's press asks the host for the Chat page.
    void openChat(ShellControlActions::Control control, const char* from) const;

    QPointer<NotchShellModel> shell_;

private:
    homeanswerinputs::Following following_;
};
