#pragma once

#include "HelvaneKit/canvas/CanvasCard.h"
#include "HelvaneKit/canvas/CanvasItem.h"
#include "HelvaneKit/canvas/CanvasPoint.h"

#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <vector>

// The payloads of the card, steps, chart and table blocks as QML carries
// them to their views: a card is a map with "title" and the optional
// "subtitle", "badge" and "state"; an item a map with "text" and the
// optional "done" and "state"; a point a map with "label" and "value"; a
// table's rows a list of lists of texts. An absent optional is a missing
// key (or, coming back from QML, undefined or null).
namespace blockrecords {

QVariantMap card(const CanvasCard& card);
CanvasCard cardFrom(const QVariantMap& record);

QVariantList items(const std::vector<CanvasItem>& items);
std::vector<CanvasItem> itemsFrom(const QVariantList& records);

QVariantList points(const std::vector<CanvasPoint>& points);
std::vector<CanvasPoint> pointsFrom(const QVariantList& records);

QVariantList rows(const std::vector<QStringList>& rows);
std::vector<QStringList> rowsFrom(const QVariantList& records);

}  // namespace blockrecords
