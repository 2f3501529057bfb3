#pragma once

#include "HelvaneUI/shell/ActivityRows.h"
#include "HelvaneUI/shell/CatalogueResultsPage.h"
#include "HelvaneUI/shell/LiveResultsPage.h"
#include "HelvaneUI/shell/NotchShellModel.h"
#include "HelvaneUI/shell/TodoPage.h"
#include "HelvaneUI/shell/UsagePage.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// Hands the shell's own pages what the shell holds: the Activity page the
// host's record, the conversation and the shell data; the live Results page
// the shell state and the data's live results; the catalogue Results page
// the ready results; the To-do page the shell state and the data's
// projects; the Usage page the host's record. Each page is the view's own
// model, set by the view; a page left unset is not fed. What a page shows
// follows every new shell data, ready results, store or state.
//
// GUI thread only.
class ShellPageFeed : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(NotchShellModel* shell READ shell WRITE setShell NOTIFY shellChanged)
    Q_PROPERTY(ActivityRows* activity READ activity WRITE setActivity NOTIFY pagesChanged)
    Q_PROPERTY(LiveResultsPage* liveResults READ liveResults WRITE setLiveResults NOTIFY pagesChanged)
    Q_PROPERTY(
        CatalogueResultsPage* catalogueResults READ catalogueResults WRITE setCatalogueResults NOTIFY pagesChanged)
    Q_PROPERTY(TodoPage* todo READ todo WRITE setTodo NOTIFY pagesChanged)
    Q_PROPERTY(UsagePage* usage READ usage WRITE setUsage NOTIFY pagesChanged)

public:
    using QObject::QObject;

    NotchShellModel* shell() const { return shell_; }
    void setShell(NotchShellModel* shell);
    ActivityRows* activity() const { return activity_; }
    void setActivity(ActivityRows* rows);
    LiveResultsPage* liveResults() const { return liveResults_; }
    void setLiveResults(LiveResultsPage* page);
    CatalogueResultsPage* catalogueResults() const { return catalogueResults_; }
    void setCatalogueResults(CatalogueResultsPage* page);
    TodoPage* todo() const { return todo_; }
    void setTodo(TodoPage* page);
    UsagePage* usage() const { return usage_; }
    void setUsage(UsagePage* page);

signals:
    void shellChanged();
    void pagesChanged();

private:
    template <typename Page>
    void take(QPointer<Page>& held, Page* page);
    void show();

    QPointer<NotchShellModel> shell_;
    QPointer<ActivityRows> activity_;
    QPointer<LiveResultsPage> liveResults_;
    QPointer<CatalogueResultsPage> catalogueResults_;
    QPointer<TodoPage> todo_;
    QPointer<UsagePage> usage_;
};
