#pragma once

#include "HelvaneUI/canvas/CanvasShellData.h"
#include "HelvaneUI/results/BubbleActions.h"
#include "HelvaneUI/results/ReplyDocuments.h"
#include "HelvaneUI/shell/ChatRows.h"
#include "HelvaneUI/shell/NotchShellModel.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The expanded shell's Chat page fed from the shell: its rows over the
// shell's conversation store, view state, visual shelf and repository
// status, each message drawn as a full message bubble whose controls act
// through the nearest conversation hooks, and the shell data the visuals'
// canvases read.
//
// GUI thread only.
class ShellChatPage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(NotchShellModel* shell READ shell WRITE setShell NOTIFY shellChanged)
    // The page's own rows, made by the page.
    Q_PROPERTY(ChatRows* rows READ rows WRITE setRows NOTIFY rowsChanged)
    Q_PROPERTY(BubbleActions* actions READ actions CONSTANT)
    Q_PROPERTY(CanvasShellData shellData READ shellData NOTIFY shellDataChanged)

public:
    explicit ShellChatPage(QObject* parent = nullptr);

    NotchShellModel* shell() const { return shell_; }
    void setShell(NotchShellModel* shell);
    ChatRows* rows() const { return rows_; }
    void setRows(ChatRows* rows);
    BubbleActions* actions() { return &actions_; }
    CanvasShellData shellData() const;

signals:
    void shellChanged();
    void rowsChanged();
    void shellDataChanged();

private:
    void show();
    void showLooks();

    QPointer<NotchShellModel> shell_;
    QPointer<ChatRows> rows_;
    BubbleActions actions_;
    ReplyDocuments documents_;
};
