#pragma once

#include "HomeScene.h"

#include <QByteArray>
#include <QQuickItem>
#include <QStringList>

// The Chat page fed from a shell over the real conversation store, as the
// expanded shell places it, and what a test reads of its list.
namespace chatscene {

// QML of the page 540 by 392 at (10, 10), fed from the root's `shell`.
extern const QByteArray page;

// Questions answered at once, each a minute after the one before; their ids,
// oldest first.
QStringList talk(HomeScene& home, int exchanges);

// The delegate drawn for that row of the list, or none.
QQuickItem* rowItem(QQuickItem* list, int row);
// Where the row's delegate stands in the list's viewport: its top and its
// bottom, in points from the viewport's top.
double topInView(QQuickItem* list, int row);
double bottomInView(QQuickItem* list, int row);

}  // namespace chatscene
