#pragma once

#include <QList>
#include <QPointF>
#include <QQuickItem>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The widget board's flowing rows: items laid from the leading edge, each
// at its own size, wrapping to a new row when the next would pass the
// trailing edge; a row is as tall as its tallest item, and rows and items
// stand `gap` apart. An item wider than the row stands alone on it at its
// full width. The item positions its visible children so, and takes the
// height they need at its width. A child marked `BoardFlow.leaving` keeps
// no place: it stays where it stood while it goes, and the others close up.
class BoardFlowAttached;

class BoardFlow : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(BoardFlowAttached)
    Q_PROPERTY(double gap READ gap WRITE setGap NOTIFY gapChanged)

public:
    // The width taken when none is proposed.
    static constexpr double openWidth = 800;

    explicit BoardFlow(QQuickItem* parent = nullptr);

    double gap() const { return gap_; }
    void setGap(double gap);

    // Lays the children out again at the next frame; for a change of
    // their order, which an item is not told of.
    Q_INVOKABLE void relayout() { polish(); }

    // The size the items need within a proposed width (none: `openWidth`).
    static QSizeF measure(const QList<QSizeF>& items, std::optional<double> proposedWidth, double gap);
    // The top-leading corners of the items within the bounds.
    static QList<QPointF> place(const QList<QSizeF>& items, const QRectF& bounds, double gap);

    static BoardFlowAttached* qmlAttachedProperties(QObject* object);

signals:
    void gapChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;

private:
    QList<QQuickItem*> laidOut() const;
    void watch(QQuickItem* child);

    double gap_ = 0;
};

// What a child of the flow says of itself, whether it is leaving, and what
// the flow says of it: whether it has had its first place (a child moves
// there at once, and later moves may run an animation).
class BoardFlowAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool leaving READ leaving WRITE setLeaving NOTIFY leavingChanged)
    Q_PROPERTY(bool placed READ placed NOTIFY placedChanged)

public:
    explicit BoardFlowAttached(QObject* attachee) : QObject(attachee) {}

    bool leaving() const { return leaving_; }
    void setLeaving(bool leaving);
    bool placed() const { return placed_; }
    void setPlaced();

signals:
    void leavingChanged();
    void placedChanged();

private:
    bool leaving_ = false;
    bool placed_ = false;
};
