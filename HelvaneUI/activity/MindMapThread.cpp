/*
 * Turns one map node into the contents and placement of its panel. panelOf picks a window of steps
 * or, when there are none, fact lines, then counts the lines so that assumedHeight can estimate
 * the size. origin uses a height to choose a side of the card, and opensAbove reads that choice
 * back from the corner. Nothing is kept between calls.
 */
#include "HelvaneUI/activity/MindMapThread.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace mindmapthread {

// The anchor is the first step not done, or the last step when all are done, and the window starts
// two before it, held within the list. With 12 steps and the first open one at index 4, start is
// 2: rows 3 to 9 are shown and 2 are skipped.
StepsWindow window(const QList<NowItem::Step>& steps) {
    StepsWindow shown;
    const int count = int(steps.size());
    int start = 0;
    if (count > stepsShownAtMost) {
        const auto open = std::find_if(steps.begin(), steps.end(),
                                       [](const NowItem::Step& step) { return step.status != u"done"_s; });
        const int anchor = open == steps.end() ? count - 1 : int(open - steps.begin());
        start = std::max(0, std::min(count - stepsShownAtMost, anchor - 2));
    }
    for (int index = start; index < std::min(count, start + stepsShownAtMost); ++index) {
        shown.rows.append({index + 1, steps[index]});
    }
    shown.skipped = start;
    return shown;
}

QStringList facts(const NowItem& item) {
    QStringList lines;
    if (item.detail) {
        const QStringList detail = item.detail->split(u'\n', Qt::SkipEmptyParts);
        lines.append(detail.mid(0, 3));
    }
    switch (item.state.kind) {
    case NowItem::State::Case::waitingForYou:
        lines.append(u"Needs you: "_s + item.state.text);
        break;
    case NowItem::State::Case::waitingOn:
        lines.append(u"Waiting on "_s + item.state.text);
        break;
    case NowItem::State::Case::stopped:
        lines.append(u"Stopped: "_s + item.state.text);
        break;
    case NowItem::State::Case::working:
    case NowItem::State::Case::silent:
    case NowItem::State::Case::done:
        break;
    }
    if (item.evidence) {
        lines.append(*item.evidence);
    }
    // Added last, so this is the line the cut gives up when three detail lines, a state line and
    // evidence already fill the five.
    lines.append(u"Since "_s + item.since.toLocalTime().toString(u"HH:mm"_s));
    return lines.mid(0, factsAtMost);
}

Panel panelOf(const MindMapGraph::Node& node) {
    Panel panel;
    if (node.item) {
        panel.steps = window(node.item->steps);
    }
    if (panel.steps.rows.isEmpty()) {
        panel.facts = node.item ? facts(*node.item) : QStringList{node.subtitle};
    }
    if (node.item) {
        QStringList parts;
        for (const QString& part : {node.item->stepsLine().value_or(QString()), node.item->who}) {
            if (!part.isEmpty()) {
                parts.append(part);
            }
        }
        panel.secondLine = parts.join(u" · "_s);
        const NowItem::State::Case state = node.item->state.kind;
        if (node.item->isGoal()) {
            panel.action = u"Close goal"_s;
        } else if (node.item->canStop &&
                   (state == NowItem::State::Case::working || state == NowItem::State::Case::silent)) {
            panel.action = u"Stop"_s;
        }
    } else {
        panel.secondLine = node.subtitle;
    }
    if (!panel.steps.rows.isEmpty()) {
        // Seven rows plus the skipped line give 8, an assumed height of 8 * 22 + 46 = 222.
        panel.lines = int(panel.steps.rows.size()) + (panel.steps.skipped > 0 ? 1 : 0);
    } else {
        panel.lines = std::max(1, int(panel.facts.size()));
    }
    return panel;
}

QPointF origin(QPointF card, QSizeF size, double height) {
    // 258 is panelWidth plus a margin of 8. The right limit is applied last, so it wins on a map
    // narrower than 266.
    const double x = std::min(size.width() - 258, std::max(card.x() - 70, 8.0));
    const double below = card.y() + 24;
    // For a card at y 250, a map 400 high and a panel of 222, 274 + 222 passes 396, so the panel
    // goes above, at 250 - 24 - 222 = 4.
    const double y = below + height <= size.height() - 4 ? below : std::max(card.y() - 24 - height, 4.0);
    return {x, y};
}

bool opensAbove(QPointF card, QPointF origin) {
    return origin.y() < card.y();
}

}  // namespace mindmapthread
