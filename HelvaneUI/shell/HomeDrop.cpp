/*
 * Passes drops and drag hovers on the home to the shell's presentation store, looked up afresh on
 * each call.
 */
#include "HelvaneUI/shell/HomeDrop.h"

#include "HelvaneKit/conversation/GuiThread.h"
#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneUI/foundation/DroppedFiles.h"

using namespace Qt::StringLiterals;

void HomeDrop::setShell(NotchShellModel* shell) {
    if (shell != shell_) {
        shell_ = shell;
        emit shellChanged();
    }
}

bool HomeDrop::perform(const QList<QUrl>& urls) const {
    requireGuiThread(this, "perform");
    // `shell_` turns null once the shell is destroyed; without a shell or store nothing is
    // attached, yet the drop still returns true.
    if (PresentationStore* store = shell_ ? shell_->store() : nullptr) {
        droppedfiles::attach(*store, urls);
    }
    return true;
}

void HomeDrop::setHover(bool hovering) const {
    if (PresentationStore* store = shell_ ? shell_->store() : nullptr) {
        store->setDropHover(hovering, u"home"_s);
    }
}
