#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QQuickItem>

// Every result block and the research view in two columns, filled with the
// sample results' own payloads (the file, test report and receipt blocks,
// which no sample carries, with payloads of their own), for the offscreen
// renders and the real window alike.
namespace resultgallery {

constexpr int width = 900;
constexpr int height = 1000;

// The gallery's QML: items for a root item `width` x `height`.
QByteArray items();
// Hands each block of the gallery under `root` its payload.
void fill(QObject* root);

// The charts, the metric card, the before and after view, the graph and
// the technical details, filled with the sample results' payloads.
QByteArray viewItems();
void fillViews(QObject* root);

// Every item under `root` in the item tree, depth first.
QList<QQuickItem*> itemsUnder(QQuickItem* root);
// The item under `root` in the item tree named exactly `name`, or none.
QQuickItem* named(QQuickItem* root, const QString& name);
// Whether the item and every item above it are shown.
bool shown(const QQuickItem* item);
// What assistive technology hears as the item's value.
QString spokenValue(QQuickItem* item);
// A press and a release of the left button on the item's centre, sent
// to its window, and the events they cause handled.
void press(QQuickItem* item);
// Waits until the window is at rest and has drawn its last change, ten
// seconds at most; false when it kept moving.
bool settle(QQuickWindow& window);
// Whether the item is a text or a text editor.
bool isText(const QQuickItem* item);

}  // namespace resultgallery
