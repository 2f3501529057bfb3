/*
 * Wraps one status item and forwards its quit action as quitRequested(), leaving the quitting
 * itself to whoever handles the signal.
 */
#include "Cuewell/shell/StatusMenu.h"

#include "Cuewell/shell/ShellTexts.h"
#include "Cuewell/shell/StatusIcon.h"
#include "Platform/app/StatusItem.h"

StatusMenu::StatusMenu(QObject* parent)
    : QObject(parent), item_(new platform::StatusItem(makeStatusIcon(), ShellTexts::productName(), this)) {
    item_->addAction(ShellTexts::quitTitle(), [this] { emit quitRequested(); });
}

void StatusMenu::show() { item_->show(); }
