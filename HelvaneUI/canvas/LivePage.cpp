/*
 * Runs a preview block in a web view that is made once and kept until the item goes. makeView()
 * builds the view and its coordinator when status, window, completed component and preview payload
 * are all there, so the setters and item events may come in whatever order QML brings them.
 * update() then decides whether the coordinator has to start a run.
 */
#include "HelvaneUI/canvas/LivePage.h"

#include "HelvaneUI/canvas/PreviewCoordinator.h"
#include "HelvaneUI/canvas/PreviewStatus.h"
#include "Platform/web/PreviewView.h"
#include "Platform/web/WebEngine.h"

LivePage::LivePage(QQuickItem* parent) : QQuickItem(parent) {}

// The page is silenced while the coordinator still exists; web_ is declared last, so it is also
// destroyed before coordinator_.
LivePage::~LivePage() {
    if (web_) {
        web_->stop();
        web_->closeMessages();
    }
}

void LivePage::setBlock(const CanvasBlockValue& block) {
    if (block_ == block) {
        return;
    }
    block_ = block;
    emit blockChanged();
    update();
}

void LivePage::setReloadToken(int token) {
    if (reloadToken_ == token) {
        return;
    }
    reloadToken_ = token;
    emit reloadTokenChanged();
    update();
}

void LivePage::setStatus(PreviewStatus* status) {
    if (status_ == status) {
        return;
    }
    // The coordinator writes the record it was made with.
    if (coordinator_) {
        return;
    }
    status_ = status;
    emit statusChanged();
    makeView();
}

void LivePage::componentComplete() {
    QQuickItem::componentComplete();
    makeView();
}

void LivePage::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange && value.window && isComponentComplete()) {
        makeView();
    }
}

void LivePage::makeView() {
    const auto* preview = block_.block().as<CanvasPreview>();
    if (web_ || !status_ || !window() || !isComponentComplete() || !preview) {
        return;
    }
    web_ = platform::WebEngine::makePreview(this, preview->device == QLatin1String("mobile"));
    if (!web_) {
        return;
    }
    coordinator_ = std::make_unique<PreviewCoordinator>(status_);
    coordinator_->attach(web_.get());
    emit coordinatorChanged();
    update();
}

// Hides QQuickItem::update(), so calls in this class compare runs and request no repaint. Raising
// the token from 0 to 1 with the same payload starts a run; repeating both does not.
void LivePage::update() {
    const auto* preview = block_.block().as<CanvasPreview>();
    if (!coordinator_ || !preview) {
        return;
    }
    if (coordinator_->loadedToken() == reloadToken_ && coordinator_->preview() == *preview) {
        return;
    }
    coordinator_->setLoadedToken(reloadToken_);
    coordinator_->start(*preview);
}
