/*
 * Repaints the picture whenever its action or progress really changes; the shapes are built anew
 * at each paint, and progress is used as given, so any easing must be done before it is set.
 */
#include "GitEventPicture.h"

#include "HelvaneUI/canvas/GitEventDrawing.h"

#include <QPainter>

GitEventPicture::GitEventPicture(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    setImplicitSize(gitevent::width, gitevent::height);
}

void GitEventPicture::setAction(const QString& action) {
    if (action_ == action) {
        return;
    }
    action_ = action;
    emit actionChanged();
    update();
}

void GitEventPicture::setProgress(double progress) {
    if (progress_ == progress) {
        return;
    }
    progress_ = progress;
    emit progressChanged();
    update();
}

void GitEventPicture::paint(QPainter* painter) {
    // The picture is centred, not scaled: an item 200 wide shifts it by 25.
    painter->translate((width() - gitevent::width) / 2, (height() - gitevent::height) / 2);
    gitevent::paint(*painter, gitevent::draw(action_, QSizeF(gitevent::width, gitevent::height), progress_));
}
