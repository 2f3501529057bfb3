#include "Cuewell/shell/views/StatusMenu.h"

#include "Cuewell/shell/views/ShellTexts.h"
#include "Cuewell/shell/views/StatusIcon.h"
#include "Platform/app/StatusItem.h"

StatusMenu::StatusMenu(QObject* parent)
    : QObject(parent), item_(new platform::StatusItem(makeStatusIcon(), ShellTexts::productName(), this)) {
    item_->addAction(ShellTexts::quitTitle(), [this] { emit quitRequested(); });
}

void StatusMenu::show() {
    item_->show();
}
