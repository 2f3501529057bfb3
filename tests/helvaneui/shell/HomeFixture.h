#pragma once

#include "HomeScene.h"

#include "HelvaneKit/canvas/CanvasView.h"
#include "HelvaneKit/conversation/MastersPulse.h"

#include <QByteArray>
#include <QQuickItem>
#include <QRectF>
#include <QString>

// The one conversation and canvas every placement of the living answer and
// every state of the home page is drawn from: an earlier exchange about
// the catering, the question about the venue with its reply (prose, then
// a small table), and the canvas "Thursday at the loft" with a note,
// three figures, a checklist and a closing note, placed on both sides and
// below when split.
namespace homefixture {

// The home's size, wide enough for every placement.
constexpr double width = 720;
constexpr double height = 540;

// Tells the conversation to the scene's store and sizes its home; the
// question's client request id.
QString converse(HomeScene& scene);
// The canvas, created now, laid out as `layout` says ("right", "left",
// "split", "below" or "focus"), under `key`.
CanvasView canvas(const QDateTime& created, const QString& layout, const QString& key = QStringLiteral("loft"));

// Ada's AI waiting on the user in the project Offsite: "Move the dinner to
// eight?", the pulse line under the resting orb.
MastersPulse mastersPulse();

// Where an item stands in its window.
inline QRectF sceneRect(QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

}  // namespace homefixture
