/*
 * Feeds three views from one ActivityRows and sends their presses back through it. The callbacks
 * are set once and look up the rows when pressed, so they follow a change of rows without being
 * set again. Each inputsChanged refreshes all three views through showInputs.
 */
#include "HelvaneUI/bubbles/ActivityPageViews.h"

ActivityPageViews::ActivityPageViews(QObject* parent)
    : QObject(parent),
      transfers_(
          {},
          [this](const QString& id) {
              if (rows_ && rows_->host()) {
                  rows_->host()->openTransfer(id);
              }
          },
          [this](const QString& id) {
              if (rows_ && rows_->host()) {
                  rows_->host()->revealTransfer(id);
              }
          }) {
    now_.setLimit(nowLimit);
    now_.setOnStop([this](const QString& id) {
        if (rows_ && rows_->host()) {
            rows_->host()->stopNow(id);
        }
    });
    now_.setOnOpen([this](const QString& id) {
        if (rows_) {
            rows_->openNow(id);
        }
    });
    desks_.setOpenProject([this](const QString& projectId) {
        if (rows_) {
            rows_->openProject(projectId);
        }
    });
}

void ActivityPageViews::setRows(ActivityRows* rows) {
    if (rows_ == rows) {
        return;
    }
    // Without this the previous rows would go on triggering refreshes. On the first call the
    // connection is still empty, and disconnecting it does nothing.
    disconnect(rowsConnection_);
    rows_ = rows;
    if (rows_) {
        rowsConnection_ = connect(rows_, &ActivityRows::inputsChanged, this, &ActivityPageViews::showInputs);
    }
    emit rowsChanged();
    showInputs();
}

void ActivityPageViews::showInputs() {
    // One branch is a temporary, so the expression yields a ShellActions object of its own, which
    // this reference keeps alive to the end of the method.
    const ShellActions& actions = rows_ && rows_->host() ? rows_->host()->actions() : ShellActions{};
    now_.setItems(actions.now);
    transfers_.setItems(actions.transfers);
    desks_.setProjects(rows_ ? rows_->data().projects : QList<ShellProject>());
    const ActivityRows::Turn turn = rows_ ? rows_->turn() : ActivityRows::Turn{};
    desks_.setAssistant(ActivityRows::desksStatusFor(turn), ActivityRows::desksActiveFor(turn),
                        rows_ && rows_->connected());
}
