/*
 * Holds the inputs of one tour frame and replaces the whole display list when they change. Each
 * setter stores its value first and then calls redraw, which builds a TourStage from the stored
 * fields.
 */
#include "Cuewell/tour/views/TourStageModel.h"

#include "Cuewell/settings/Shortcuts.h"
#include "Cuewell/tour/ExplainKeys.h"
#include "Cuewell/tour/TourStage.h"
#include "Cuewell/tour/views/TourPicture.h"

TourStageModel::TourStageModel(QObject* parent) : QObject(parent) {}

TourStageModel::~TourStageModel() = default;

void TourStageModel::setScene(TourScene scene) {
    if (scene_ != scene) {
        scene_ = scene;
        redraw();
    }
}

void TourStageModel::setPart(std::optional<NarrationPart> part) {
    if (part_ != part) {
        part_ = std::move(part);
        redraw();
    }
}

// Stores both before the single redraw, so no frame pairs the new scene with the old clip. Unlike
// the setters it redraws even when nothing changed.
void TourStageModel::show(TourScene scene, std::optional<NarrationPart> part) {
    scene_ = scene;
    part_ = std::move(part);
    redraw();
}

void TourStageModel::setT(double t) {
    if (t_ != t) {
        t_ = t;
        redraw();
        emit tChanged();
    }
}

void TourStageModel::setSize(QSizeF size) {
    // Redraws before the signal, so a listener already finds the entries for the new size.
    if (size_ != size) {
        size_ = size;
        redraw();
        emit sizeChanged();
    }
}

void TourStageModel::setShortcuts(Shortcuts* shortcuts) {
    // Without this a replaced object would go on triggering redraws. On the first call the
    // connection is empty and disconnecting it does nothing.
    disconnect(shortcutsChanged_);
    shortcuts_ = shortcuts;
    if (shortcuts) {
        shortcutsChanged_ = connect(shortcuts, &Shortcuts::changed, this, &TourStageModel::redraw);
    }
    redraw();
}

TourStage TourStageModel::stage() const {
    return TourStage(scene_, part_, t_);
}

Motion TourStageModel::rowSpring() {
    static const Motion spring = Motion::spring(0.4, 1);
    return spring;
}

void TourStageModel::redraw() {
    // A default QSizeF counts as empty, so the list stays empty until the view has given a size
    // with positive width and height.
    if (size_.isEmpty()) {
        items_.replace({});
        return;
    }
    const std::optional<QString> title =
        shortcuts_ ? shortcuts_->title(Shortcuts::Action::explain) : std::optional<QString>();
    items_.replace(TourPicture::draw(stage(), size_, explainKeys(title)));
}
