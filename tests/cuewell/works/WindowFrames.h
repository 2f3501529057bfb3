#pragma once

#include <QRect>

class QQuickItem;
class QQuickWindow;

// What the works' window tests read of a real window on the screen.
namespace windowframes {

// Draws the run's windows with OpenGL through Mesa's software driver; the
// first window test of the run chooses it, before its first window.
void drawWithOpenGL();

// Where an item lies on the screen.
QRect onScreen(const QQuickItem* item);
// Waits until two frames were drawn since now, so the screen shows the
// window's last change.
void drawnTwice(QQuickWindow& window);

}  // namespace windowframes
