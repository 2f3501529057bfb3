/*
 * Joins a tray item to a list of entries: the item's aboutToShow is passed on as opening(), the
 * owner answers with fill(), and a chosen entry's action goes to the act_ callback.
 */
#include "Cuewell/shell/views/StatusMenu.h"

#include "Cuewell/shell/ShellTexts.h"
#include "Cuewell/shell/views/StatusIcon.h"
#include "Platform/app/StatusItem.h"

#include <QKeySequence>
#include <QMenu>

StatusMenu::StatusMenu(std::function<void(StatusMenuAction)> act, QObject* parent)
    : QObject(parent),
      act_(std::move(act)),
      item_(new platform::StatusItem(makeStatusIcon(), shelltexts::productName(), this)) {
    connect(item_, &platform::StatusItem::aboutToShow, this, &StatusMenu::opening);
}

StatusMenu::~StatusMenu() = default;

void StatusMenu::show() {
    item_->show();
}

void StatusMenu::fill(const QList<StatusMenuEntry>& entries) {
    QMenu& menu = item_->menu();
    menu.clear();
    titles_.clear();
    for (const StatusMenuEntry& entry : entries) {
        // Recorded before the separator check, so titles() keeps one text per entry, in order.
        titles_.append(entry.title);
        if (entry.separator) {
            menu.addSeparator();
            continue;
        }
        QAction* action = item_->addItem(entry.title);
        // An entry without an action stays visible as a greyed line and gets no shortcut or
        // connection.
        if (!entry.action) {
            action->setEnabled(false);
            continue;
        }
        if (!entry.key.isEmpty()) {
            action->setShortcut(QKeySequence(entry.modifiers | QKeySequence(entry.key.toUpper())[0].key()));
        }
        // The action is copied into the lambda, since the entries list may be gone by the time the
        // item is chosen.
        connect(action, &QAction::triggered, this, [this, chosen = *entry.action] { act_(chosen); });
    }
}

QStringList StatusMenu::titles() const {
    return titles_;
}
