#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QQuickWindow;

// Whether the pointer itself has moved over a hovered item. Qt Quick tells
// an item that comes under a still pointer (a row a list adds, a row taking
// a gone one's place, a list unfolding where it was clicked) that it is
// hovered, as if the pointer had come to it, and so on its first frame; the
// hover a control shows (`HoverMoves`, and a row's `RowHover` over it)
// waits for this instead, so it shows only where the user moved the
// pointer. A move that brings the pointer onto the item counts.
class PointerMoves : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* item READ item WRITE setItem NOTIFY itemChanged)
    // Whether Qt Quick says the pointer is on the item.
    Q_PROPERTY(bool hovered READ hovered WRITE setHovered NOTIFY hoveredChanged)
    // Whether the pointer has moved over the window since the item was
    // hovered, or moved onto it; false again once the hover ends.
    Q_PROPERTY(bool moved READ moved NOTIFY movedChanged)

public:
    explicit PointerMoves(QObject* parent = nullptr);
    ~PointerMoves() override;

    QQuickItem* item() const { return item_; }
    void setItem(QQuickItem* item);
    bool hovered() const { return hovered_; }
    void setHovered(bool hovered);
    bool moved() const { return moved_; }

signals:
    void itemChanged();
    void hoveredChanged();
    void movedChanged();

private:
    class WindowPointer;

    void watch(QQuickWindow* window);
    void setMoved(bool moved);
    // Waits for the window's next move while hovered and not yet moved.
    void waitForAMove();

    QPointer<QQuickItem> item_;
    QPointer<QQuickWindow> window_;
    QPointer<WindowPointer> listener_;
    QMetaObject::Connection windowChange_;
    bool hovered_ = false;
    bool moved_ = false;
};
