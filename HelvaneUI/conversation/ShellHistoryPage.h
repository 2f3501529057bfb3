#pragma once

#include "HelvaneUI/conversation/HistoryPageModel.h"
#include "HelvaneUI/shell/NotchShellModel.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The expanded shell's History page fed from the shell: a page model over
// the host's history source, made afresh for each showing of the page and
// again when the host gives or takes back its source. Without a source the
// model has nothing to load.
//
// GUI thread only.
class ShellHistoryPage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(NotchShellModel* shell READ shell WRITE setShell NOTIFY shellChanged)
    // Never null.
    Q_PROPERTY(HistoryPageModel* model READ model NOTIFY modelChanged)

public:
    explicit ShellHistoryPage(QObject* parent = nullptr);

    NotchShellModel* shell() const { return shell_; }
    void setShell(NotchShellModel* shell);
    HistoryPageModel* model() const { return model_; }

signals:
    void shellChanged();
    void modelChanged();

private:
    void show();

    QPointer<NotchShellModel> shell_;
    HistoryPageModel* model_;
    bool sourced_ = false;
};
