#pragma once

#include "HelvaneUI/canvas/CanvasContext.h"
#include "HelvaneUI/canvas/CanvasShellData.h"
#include "HelvaneUI/canvas/CanvasViewValue.h"
#include "HelvaneUI/shell/NotchShellModel.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The canvas of the expanded shell's home as its blocks views read it: the
// host's canvas while it counts (created after the host's cut-off), the
// shell's data, and the context whose actions send a block's text as the
// user's turn or put it into the draft, with the speech bubbles' tail on
// the side the placement asks for.
//
// GUI thread only.
class ShellHomeCanvas : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(NotchShellModel* shell READ shell WRITE setShell NOTIFY shellChanged)
    Q_PROPERTY(CanvasViewValue view READ view NOTIFY viewChanged)
    Q_PROPERTY(CanvasShellData shellData READ shellData NOTIFY shellDataChanged)

public:
    using QObject::QObject;

    NotchShellModel* shell() const { return shell_; }
    void setShell(NotchShellModel* shell);
    CanvasViewValue view() const { return view_; }
    CanvasShellData shellData() const;
    // The context for blocks whose bubbles point to `tail` ("leading",
    // "trailing", "top" or "none"), the same value each time it is asked.
    Q_INVOKABLE CanvasContext context(const QString& tail);

signals:
    void shellChanged();
    void viewChanged();
    void shellDataChanged();

private:
    void show();

    QPointer<NotchShellModel> shell_;
    std::optional<CanvasView> shown_;
    CanvasViewValue view_;
    QHash<QString, CanvasContext> contexts_;
};
