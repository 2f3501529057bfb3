/*
 * Ties a step's page to the panel's frame: a change of the frame's model or view state runs the
 * subclass's refresh(), and without a frame reads fall back to a default model and inert actions.
 */
#include "HelvaneUI/welcome/WelcomeStepModel.h"

#include "HelvaneUI/foundation/Connections.h"

WelcomeStepModel::WelcomeStepModel(QObject* parent) : QObject(parent) {}

void WelcomeStepModel::setFrame(MacWelcomeFrame* frame) {
    if (frame_ == frame) {
        return;
    }
    // Must come before connections_ is overwritten, or the handles to the former frame's signals
    // would be lost.
    letGo(connections_);
    frame_ = frame;
    if (frame_) {
        connections_ = {connect(frame_, &MacWelcomeFrame::modelChanged, this, &WelcomeStepModel::refresh),
                        connect(frame_, &MacWelcomeFrame::viewStateChanged, this, &WelcomeStepModel::refresh)};
    }
    // Content is worked out before frameChanged() goes out, so its listeners find it current;
    // framed() follows last.
    refresh();
    emit frameChanged();
    if (frame_) {
        framed();
    }
}

const MacWelcomeModel& WelcomeStepModel::model() const {
    static const MacWelcomeModel fresh;
    return frame_ ? frame_->model() : fresh;
}

const MacWelcomeActions& WelcomeStepModel::actions() const {
    static const MacWelcomeActions inert = MacWelcomeActions::inert();
    return frame_ ? frame_->actions() : inert;
}

void WelcomeStepModel::edit(const std::function<void(MacWelcomeModel&)>& change) const {
    if (frame_) {
        frame_->holder()->edit(change);
    }
}
