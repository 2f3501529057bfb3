#include "HelvaneUI/activity/MindMapModel.h"

#include "HelvaneUI/activity/MindMapLooks.h"
#include "HelvaneUI/activity/MindMapThread.h"
#include "HelvaneUI/activity/MiniOrbTimeline.h"

using namespace Qt::StringLiterals;

namespace {

using Flow = MindMapGraph::Flow;

QString stepState(const NowItem::Step& step) {
    if (step.status == u"done"_s) {
        return u"done"_s;
    }
    if (step.status == u"doing"_s || step.status == u"blocked"_s) {
        return u"current"_s;
    }
    return u"open"_s;
}

}  // namespace

MindMapModel::MindMapModel(QObject* parent) : QObject(parent), seconds_(MiniOrbTimeline::secondsNow()) {
    panel_ = {{u"shown"_s, false}};
}

void MindMapModel::setProjects(QList<ShellProject> projects) {
    projects_ = std::move(projects);
    rebuild();
}

void MindMapModel::setNow(QList<NowItem> now) {
    now_ = std::move(now);
    rebuild();
}

void MindMapModel::setReduceOverride(std::optional<bool> reduce) {
    if (reduceOverride_ == reduce) {
        return;
    }
    reduceOverride_ = reduce;
    emit motionChanged();
    relight();
}

void MindMapModel::setStop(std::function<void(const QString&)> stop) {
    stop_ = std::move(stop);
}

void MindMapModel::setWidth(double width) {
    if (width_ != width) {
        width_ = width;
        relayout();
    }
}

void MindMapModel::setHeight(double height) {
    if (height_ != height) {
        height_ = height;
        relayout();
    }
}

void MindMapModel::setMoving(bool moving) {
    if (moving_ != moving) {
        moving_ = moving;
        emit motionChanged();
        relight();
    }
}

void MindMapModel::setSystemReduceMotion(bool reduce) {
    if (systemReduceMotion_ != reduce) {
        systemReduceMotion_ = reduce;
        emit motionChanged();
        relight();
    }
}

bool MindMapModel::animates() const {
    return moving_ && !reduceMotion() && mindmapedges::anyFlows(graph_.edges);
}

void MindMapModel::setSelected(const QString& selected) {
    select(selected, false);
}

// The cards' dimming reads `closing` for its motion, so it is announced
// with the selection, before the cards restyle.
void MindMapModel::select(const QString& selected, bool closing) {
    if (selected_ == selected) {
        return;
    }
    selected_ = selected;
    closing_ = closing;
    emit selectionChanged();
    restyle();
    repanel();
}

void MindMapModel::toggle(const QString& id) {
    select(selected_ == id ? QString() : id, false);
}

void MindMapModel::clearSelection() {
    select({}, true);
}

void MindMapModel::act() {
    const MindMapGraph::Node* node = selectedNode();
    if (!node || node->lane != 1 || !node->item || mindmapthread::panelOf(*node).action.isEmpty()) {
        return;
    }
    const QString id = node->item->id;
    clearSelection();
    if (stop_) {
        stop_(id);
    }
}

void MindMapModel::advanceTo(double seconds) {
    seconds_ = seconds;
    relight();
}

void MindMapModel::rebuild() {
    const bool flowed = animates();
    graph_ = MindMapGraph::graph(projects_, now_);
    if (animates() != flowed) {
        emit motionChanged();
    }
    relayout();
}

void MindMapModel::relayout() {
    positions_ = MindMapGraph::layout(graph_.nodes, {width_, height_});
    strokes_ = mindmapedges::strokes(graph_.edges, positions_);
    emit layoutChanged();
    restyle();
    relight();
    repanel();
}

void MindMapModel::restyle() {
    QVariantList nodes;
    for (const MindMapGraph::Node& node : graph_.nodes) {
        const auto at = positions_.constFind(node.id);
        if (at == positions_.cend()) {
            continue;
        }
        const bool isSelected = node.id == selected_;
        nodes.append(QVariantMap{
            {u"id"_s, node.id},
            {u"title"_s, node.title},
            {u"subtitle"_s, node.subtitle},
            {u"x"_s, at->x()},
            {u"y"_s, at->y()},
            {u"lane"_s, node.lane},
            {u"provider"_s, node.provider ? node.provider->rawValue() : QString()},
            {u"active"_s, node.active},
            {u"waiting"_s, node.flow == Flow::waiting},
            {u"symbol"_s, MindMapLooks::laneSymbol(node.lane)},
            {u"opacity"_s, selected_.isEmpty() || isSelected ? 1.0 : MindMapLooks::dimmed()},
            {u"selected"_s, isSelected},
        });
    }
    if (nodes != nodes_) {
        nodes_ = std::move(nodes);
        emit nodesChanged();
    }
}

void MindMapModel::relight() {
    // A still map rests its lights as reduce motion does.
    const bool resting = reduceMotion() || !moving_;
    QVariantList lights;
    for (const mindmapedges::Light& light : mindmapedges::lights(graph_.edges, positions_, seconds_, resting)) {
        lights.append(QVariantMap{{u"x"_s, light.centre.x()},
                                  {u"y"_s, light.centre.y()},
                                  {u"colour"_s, light.colour},
                                  {u"strength"_s, light.strength}});
    }
    if (lights != lights_) {
        lights_ = std::move(lights);
        emit lightsChanged();
    }
}

void MindMapModel::repanel() {
    const MindMapGraph::Node* node = selectedNode();
    const auto at = node ? positions_.constFind(node->id) : positions_.cend();
    if (!node || node->lane != 1 || at == positions_.cend()) {
        if (panel_.value(u"shown"_s).toBool()) {
            panel_[u"shown"_s] = false;
            emit panelChanged();
        }
        return;
    }
    const mindmapthread::Panel panel = mindmapthread::panelOf(*node);
    const QPointF origin = mindmapthread::origin(*at, {width_, height_}, panel.assumedHeight());
    QVariantList steps;
    for (qsizetype index = 0; index < panel.steps.rows.size(); ++index) {
        const mindmapthread::NumberedStep& row = panel.steps.rows[index];
        steps.append(QVariantMap{{u"number"_s, QString::number(row.number)},
                                 {u"title"_s, row.step.title},
                                 {u"state"_s, stepState(row.step)},
                                 {u"blocked"_s, row.step.status == u"blocked"_s},
                                 {u"last"_s, index == panel.steps.rows.size() - 1}});
    }
    QVariantMap shown{
        {u"shown"_s, true},
        {u"id"_s, node->id},
        {u"x"_s, origin.x()},
        {u"y"_s, origin.y()},
        {u"above"_s, mindmapthread::opensAbove(*at, origin)},
        {u"height"_s, panel.assumedHeight()},
        {u"title"_s, node->title},
        {u"line"_s, panel.secondLine},
        {u"skipped"_s, panel.steps.skipped > 0 ? u"✓ steps 1–%1 done"_s.arg(panel.steps.skipped) : QString()},
        {u"steps"_s, steps},
        {u"facts"_s, panel.facts},
        {u"action"_s, panel.action},
        {u"actionSymbol"_s, MindMapLooks::actionSymbol(panel.action)},
        {u"actionHelp"_s, MindMapLooks::actionHelp(panel.action)},
        {u"lit"_s, node->flow == Flow::waiting ? MindMapLooks::orange() : QColor(Qt::white)},
    };
    if (shown != panel_) {
        panel_ = std::move(shown);
        emit panelChanged();
    }
}

const MindMapGraph::Node* MindMapModel::selectedNode() const {
    if (selected_.isEmpty()) {
        return nullptr;
    }
    for (const MindMapGraph::Node& node : graph_.nodes) {
        if (node.id == selected_) {
            return &node;
        }
    }
    return nullptr;
}
