#pragma once

#include "HelvaneUI/activity/LiveDeckModel.h"
#include "HelvaneUI/shell/NotchShellModel.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The deck of running and finished work on the expanded shell's home, fed
// from the host's live items and the shell's live results at the shell's
// clock: the goal rows left out while the goal shows beside the notch,
// folded under a canvas newer than the home's cut-off. Its row opens a
// result (the shell's open result first, then the Results page), its pill
// the Activity page, and its stop goes to the host. The rows the user hid
// stay in the user defaults, which the deck keeps.
//
// GUI thread only.
class ShellHomeDeck : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(NotchShellModel* shell READ shell WRITE setShell NOTIFY shellChanged)
    Q_PROPERTY(LiveDeckModel* deck READ deck CONSTANT)

public:
    explicit ShellHomeDeck(QObject* parent = nullptr);

    NotchShellModel* shell() const { return shell_; }
    void setShell(NotchShellModel* shell);
    LiveDeckModel* deck() { return &deck_; }

signals:
    void shellChanged();

private:
    void show();

    QPointer<NotchShellModel> shell_;
    LiveDeckModel deck_;
};
