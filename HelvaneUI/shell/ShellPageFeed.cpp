/*
 * Pushes the shell's state into whichever pages are set. A new shell, a new page or a signal from
 * the shell all end in `show`, which feeds the set pages afresh, so shell and pages may be set in
 * either order.
 */
#include "HelvaneUI/shell/ShellPageFeed.h"

#include "HelvaneUI/shell/ShellFollow.h"

void ShellPageFeed::setShell(NotchShellModel* shell) {
    if (!followShell(this, shell_, shell)) {
        return;
    }
    // The old shell's connections are gone by now, so `show` runs once per signal. A null shell is
    // held but connects nothing.
    if (shell) {
        connect(shell, &NotchShellModel::dataChanged, this, &ShellPageFeed::show);
        connect(shell, &NotchShellModel::inputsChanged, this, &ShellPageFeed::show);
    }
    show();
    emit shellChanged();
}

template <typename Page>
void ShellPageFeed::take(QPointer<Page>& held, Page* page) {
    // Setting the same page again feeds and announces nothing; a new one is fed before
    // `pagesChanged` goes out.
    if (held != page) {
        held = page;
        show();
        emit pagesChanged();
    }
}

void ShellPageFeed::setActivity(ActivityRows* rows) {
    take(activity_, rows);
}

void ShellPageFeed::setLiveResults(LiveResultsPage* page) {
    take(liveResults_, page);
}

void ShellPageFeed::setCatalogueResults(CatalogueResultsPage* page) {
    take(catalogueResults_, page);
}

void ShellPageFeed::setTodo(TodoPage* page) {
    take(todo_, page);
}

void ShellPageFeed::setUsage(UsagePage* page) {
    take(usage_, page);
}

void ShellPageFeed::show() {
    // Without a shell the pages keep what they were last given.
    if (!shell_) {
        return;
    }
    ShellHost* host = shell_->host();
    const ShellData& data = shell_->data();
    if (activity_) {
        activity_->setHost(host);
        activity_->setStore(shell_->store());
        activity_->setData(data);
    }
    if (liveResults_) {
        liveResults_->setHost(host);
        liveResults_->setState(shell_->shellState());
        liveResults_->setResults(data.liveResults);
    }
    if (catalogueResults_) {
        catalogueResults_->setHost(host);
        catalogueResults_->setResults(shell_->results());
    }
    if (todo_) {
        todo_->setHost(host);
        todo_->setState(shell_->shellState());
        todo_->setProjects(data.projects);
    }
    if (usage_) {
        usage_->setHost(host);
    }
}
