#pragma once

#include <QByteArray>
#include <QSize>

class QQuickItem;

// Buttons of every kind that draws the library's own label, each placed on
// its own in a plain row (no layout to widen it), as short and as long
// labels: the face must hold the label whole, clear of its edges.
namespace buttonroom {

// The rows, with the window size that shows them.
QByteArray scene();
QSize sceneSize();

// Expects every button of the scene under `root` to show its label whole
// (no ellipsis), a face with room on both sides of it.
void expectLabelsHeld(QQuickItem* root);

}  // namespace buttonroom
