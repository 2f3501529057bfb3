#pragma once

#include "OffscreenWindow.h"

#include <QPointF>
#include <QQuickItem>
#include <QRectF>

// What the phone kit's view tests do with a scene: find an item, read
// where it lies in the window, press and release the mouse on it.
namespace phonescene {

// The look of a static render, in the dark scheme.
OffscreenWindow::Look staticRender();
QQuickItem* item(const OffscreenWindow& scene, const char* objectName);
// The item of that name under another.
QQuickItem* within(QQuickItem* parent, const char* objectName);
// Every item of that name drawn under another (a repeater's delegates
// included, which have no object parent), in the order they are drawn.
QList<QQuickItem*> drawnUnder(QQuickItem* parent, const char* objectName);
// Every visible item of that name in the scene, in the order they are drawn.
QList<QQuickItem*> visibleNamed(const OffscreenWindow& scene, const char* objectName);
// The item's rectangle in window coordinates.
QRectF placed(const QQuickItem* item);
void press(QQuickWindow* window, QPointF at);
void release(QQuickWindow* window, QPointF at);
void click(QQuickWindow* window, QPointF at);

}  // namespace phonescene
