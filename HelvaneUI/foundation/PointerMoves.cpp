#include "HelvaneUI/foundation/PointerMoves.h"

#include <QEvent>
#include <QQuickWindow>

#include <utility>

// Hears the pointer's own moves over one window: those the platform
// reports, never the hover Qt Quick tells an item that came under a still
// pointer. It tells the items waiting for a move once the move has been
// handed on, so an item the move brought the pointer onto hears it too.
class PointerMoves::WindowPointer : public QObject {
public:
    explicit WindowPointer(QQuickWindow* window) : QObject(window) { window->installEventFilter(this); }

    // The window's listener, made with the first item that asks.
    static WindowPointer* of(QQuickWindow* window) {
        for (QObject* child : window->children()) {
            if (auto* found = dynamic_cast<WindowPointer*>(child)) {
                return found;
            }
        }
        return new WindowPointer(window);
    }

    void wait(PointerMoves* watcher) {
        if (!waiting_.contains(watcher)) {
            waiting_.append(watcher);
        }
    }
    void stopWaiting(PointerMoves* watcher) { waiting_.removeAll(watcher); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseMove && !telling_) {
            telling_ = true;
            QMetaObject::invokeMethod(
                this, [this] { tell(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void tell() {
        telling_ = false;
        for (const QPointer<PointerMoves>& watcher : std::exchange(waiting_, {})) {
            if (watcher && watcher->hovered_) {
                watcher->setMoved(true);
            }
        }
    }

    QList<QPointer<PointerMoves>> waiting_;
    bool telling_ = false;
};

PointerMoves::PointerMoves(QObject* parent) : QObject(parent) {}

PointerMoves::~PointerMoves() {
    if (listener_) {
        listener_->stopWaiting(this);
    }
}

void PointerMoves::setItem(QQuickItem* item) {
    if (item == item_) {
        return;
    }
    QObject::disconnect(windowChange_);
    item_ = item;
    if (item) {
        windowChange_ = connect(item, &QQuickItem::windowChanged, this, &PointerMoves::watch);
    }
    watch(item ? item->window() : nullptr);
    emit itemChanged();
}

void PointerMoves::setHovered(bool hovered) {
    if (hovered == hovered_) {
        return;
    }
    hovered_ = hovered;
    emit hoveredChanged();
    if (!hovered) {
        setMoved(false);
    }
    waitForAMove();
}

void PointerMoves::watch(QQuickWindow* window) {
    if (window == window_) {
        return;
    }
    if (listener_) {
        listener_->stopWaiting(this);
    }
    window_ = window;
    listener_ = window ? WindowPointer::of(window) : nullptr;
    setMoved(false);
    waitForAMove();
}

void PointerMoves::setMoved(bool moved) {
    if (moved != moved_) {
        moved_ = moved;
        emit movedChanged();
    }
}

void PointerMoves::waitForAMove() {
    if (!listener_) {
        return;
    }
    if (hovered_ && !moved_) {
        listener_->wait(this);
    } else {
        listener_->stopWaiting(this);
    }
}
