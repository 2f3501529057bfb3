#pragma once

#include "OffscreenWindow.h"

#include <QPointF>
#include <QQuickItem>
#include <QRectF>

// What the phone kit's view tests do with a scene: find an item, read
// where it lies in the window, press and release the mouse on it.
namespace phonescene {

QQuickItem* item(const OffscreenWindow& scene, const char* objectName);
// The item's rectangle in window coordinates.
QRectF placed(const QQuickItem* item);
void press(QQuickWindow* window, QPointF at);
void release(QQuickWindow* window, QPointF at);
void click(QQuickWindow* window, QPointF at);

}  // namespace phonescene
