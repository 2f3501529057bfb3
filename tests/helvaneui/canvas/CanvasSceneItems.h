#pragma once

#include <QList>
#include <QQuickItem>
#include <QString>

// Items of a drawn canvas by their names anywhere in the item tree: the
// blocks' views are made by loaders, so they are not QObject children of
// the scene.
namespace canvasscene {

// The first item of that name, depth first; null when there is none.
QQuickItem* find(QQuickItem* root, const QString& name);
// Every item of that name, depth first.
QList<QQuickItem*> all(QQuickItem* root, const QString& name);

}  // namespace canvasscene
