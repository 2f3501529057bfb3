#pragma once

#include "HelvaneUI/activity/MindMapEdges.h"
#include "HelvaneUI/activity/MindMapGraph.h"

#include <QHash>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

// The task map's state over the host's projects and live items: the graph
// laid out for the view's size, the cards with their dimming by the
// selection, the edge strokes, the lights at a moment (seconds since
// 1 January 2001, UTC), and the thread panel of a selected task or worker.
// While `moving`, some edge flows and effective reduce motion (the host's
// override, else the system's) is off, the map `animates`: the view then
// follows its window's shared timeline and each `advanceTo` moves the
// lights alone. Otherwise every light rests at 82 % of its edge.
class MindMapModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY layoutChanged)
    Q_PROPERTY(double height READ height WRITE setHeight NOTIFY layoutChanged)
    Q_PROPERTY(bool moving READ moving WRITE setMoving NOTIFY motionChanged)
    Q_PROPERTY(bool systemReduceMotion READ systemReduceMotion WRITE setSystemReduceMotion NOTIFY motionChanged)
    Q_PROPERTY(bool animates READ animates NOTIFY motionChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY layoutChanged)
    Q_PROPERTY(QString selected READ selected WRITE setSelected NOTIFY selectionChanged)
    // The last change of the selection closed it from the background, the
    // panel or the panel's action, which eases out; a card's click springs.
    Q_PROPERTY(bool closing READ closing NOTIFY selectionChanged)
    // {id, title, subtitle, x, y (the centre), lane, provider, active,
    // waiting, symbol, opacity, selected}.
    Q_PROPERTY(QVariantList nodes READ nodes NOTIFY nodesChanged)
    Q_PROPERTY(QString activeStrokes READ activeStrokes NOTIFY layoutChanged)
    Q_PROPERTY(QString waitingStrokes READ waitingStrokes NOTIFY layoutChanged)
    Q_PROPERTY(QString restingStrokes READ restingStrokes NOTIFY layoutChanged)
    Q_PROPERTY(QString dashedStrokes READ dashedStrokes NOTIFY layoutChanged)
    // {x, y (the centre), colour, strength}.
    Q_PROPERTY(QVariantList lights READ lights NOTIFY lightsChanged)
    // {shown, x, y, above, title, line, skipped, steps [{number, title,
    // state ("done", "current", "open"), blocked, last}], facts, action,
    // actionSymbol, actionHelp, lit}; the last panel's content stays while
    // it closes.
    Q_PROPERTY(QVariantMap panel READ panel NOTIFY panelChanged)

public:
    explicit MindMapModel(QObject* parent = nullptr);

    void setProjects(QList<ShellProject> projects);
    void setNow(QList<NowItem> now);
    void setReduceOverride(std::optional<bool> reduce);
    void setStop(std::function<void(const QString&)> stop);
    const MindMapGraph::Graph& graph() const { return graph_; }
    const QHash<QString, QPointF>& positions() const { return positions_; }
    bool reduceMotion() const { return reduceOverride_.value_or(systemReduceMotion_); }

    double width() const { return width_; }
    void setWidth(double width);
    double height() const { return height_; }
    void setHeight(double height);
    bool moving() const { return moving_; }
    void setMoving(bool moving);
    bool systemReduceMotion() const { return systemReduceMotion_; }
    void setSystemReduceMotion(bool reduce);
    bool animates() const;
    bool empty() const { return graph_.nodes.isEmpty(); }
    QString selected() const { return selected_; }
    void setSelected(const QString& selected);
    bool closing() const { return closing_; }
    QVariantList nodes() const { return nodes_; }
    QString activeStrokes() const { return strokes_.active; }
    QString waitingStrokes() const { return strokes_.waiting; }
    QString restingStrokes() const { return strokes_.resting; }
    QString dashedStrokes() const { return strokes_.dashed; }
    QVariantList lights() const { return lights_; }
    QVariantMap panel() const { return panel_; }
    double seconds() const { return seconds_; }

    // A click on a card: selects it, or clears the selection it held.
    Q_INVOKABLE void toggle(const QString& id);
    // A click on the background or on the panel.
    Q_INVOKABLE void clearSelection();
    // The panel's action: the panel closes, then the host is asked to stop
    // the item's work.
    Q_INVOKABLE void act();
    Q_INVOKABLE void advanceTo(double seconds);

signals:
    void layoutChanged();
    void motionChanged();
    void selectionChanged();
    void nodesChanged();
    void lightsChanged();
    void panelChanged();

private:
    void select(const QString& selected, bool closing);
    void rebuild();
    void relayout();
    void restyle();
    void relight();
    void repanel();
    const MindMapGraph::Node* selectedNode() const;

    QList<ShellProject> projects_;
    QList<NowItem> now_;
    MindMapGraph::Graph graph_;
    QHash<QString, QPointF> positions_;
    mindmapedges::Strokes strokes_;
    double width_ = 0;
    double height_ = 0;
    bool moving_ = false;
    bool systemReduceMotion_ = false;
    std::optional<bool> reduceOverride_;
    QString selected_;
    bool closing_ = false;
    double seconds_ = 0;
    QVariantList nodes_;
    QVariantList lights_;
    QVariantMap panel_;
    std::function<void(const QString&)> stop_;
};
