#pragma once

#include "HelvaneUI/activity/MindMapGraph.h"

#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>

// The task map's thread panel beside a task or worker card: the window of
// steps it lists, the fact lines it shows without steps, its assumed
// height, where it opens, its second line and its action. Pure; any thread.
namespace mindmapthread {

inline constexpr int stepsShownAtMost = 7;
inline constexpr int factsAtMost = 5;
inline constexpr double lineHeight = 22;
inline constexpr double panelWidth = 250;

struct NumberedStep {
    int number = 0;
    NowItem::Step step;
    bool operator==(const NumberedStep&) const = default;
};

struct StepsWindow {
    QList<NumberedStep> rows;
    // The steps before the first row, every one of them done.
    int skipped = 0;
    bool operator==(const StepsWindow&) const = default;
};

// Seven steps at most, the first open step third when there is room.
StepsWindow window(const QList<NowItem::Step>& steps);
// The detail's first three non-empty lines, the state's line, the
// evidence and "Since HH:mm" in the system's time zone; five at most.
QStringList facts(const NowItem& item);

// What the panel of a node shows.
struct Panel {
    StepsWindow steps;
    QStringList facts;
    QString secondLine;
    // "Close goal", "Stop" or empty.
    QString action;
    // The rows, the skipped line, or the facts; at least one.
    int lines = 1;
    double assumedHeight() const { return lines * lineHeight + 46; }
};
Panel panelOf(const MindMapGraph::Node& node);

// The panel's top-left corner for a card centred at `card` in a map of
// `size`: below the card when it fits, else above, never above 4.
QPointF origin(QPointF card, QSizeF size, double height);
// Whether a panel at that origin opens above its card.
bool opensAbove(QPointF card, QPointF origin);

}  // namespace mindmapthread
