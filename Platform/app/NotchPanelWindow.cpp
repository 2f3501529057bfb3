#include "Platform/app/NotchPanelWindow.h"

#include "Platform/app/X11Desktop.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QScreen>
#include <QSurfaceFormat>
#include <QWheelEvent>

#include <algorithm>
#include <optional>

namespace platform {
namespace {

// Points per line of a mouse wheel; one notch of a wheel is 120 eighths of
// a degree.
constexpr double pointsPerLine = 40;
constexpr double eighthsPerNotch = 120;

bool isText(const QQuickItem* item) {
    return item && (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"));
}

// The layer Qt Quick lays open pop-ups into, once the window has one.
QQuickItem* overlayOf(QQuickItem* content) {
    const QList<QQuickItem*> children = content->childItems();
    const auto found = std::find_if(children.begin(), children.end(),
                                    [](const QQuickItem* child) { return child->inherits("QQuickOverlay"); });
    return found == children.end() ? nullptr : *found;
}

// Whether a pop-up's item in the overlay is the item of an open menu.
bool isOpenMenu(const QQuickItem* popupItem) {
    return popupItem->isVisible() && popupItem->parent() && popupItem->parent()->inherits("QQuickMenu");
}

}  // namespace

NotchPanelWindow::NotchPanelWindow(QSize largest) : largest_(largest), panelItem_(new QQuickItem(contentItem())) {
    setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus |
             Qt::NoDropShadowWindowHint);
    QSurfaceFormat transparent = format();
    transparent.setAlphaBufferSize(8);
    setFormat(transparent);
    setColor(Qt::transparent);
    create();
    frameAnimation_.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&frameAnimation_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { apply(value.toRectF()); });
    connect(&opacityAnimation_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { setOpacity(value.toDouble()); });
    connect(this, &QWindow::activeChanged, this, [this] {
        // Once the user works elsewhere the panel no longer takes the
        // keyboard. Qt may say so late, after a menu opened meanwhile took
        // the keyboard again; then the panel keeps it for that menu.
        if (isActive() || keyboard_.focused()) {
            return;
        }
        keyboard_.lost();
        keyboardForMenu_ = false;
        setFlag(Qt::WindowDoesNotAcceptFocus, true);
    });
    connect(this, &QWindow::visibleChanged, this, [this](bool visible) {
        // A hidden panel gives the keyboard back to the window it took it from.
        if (!visible) {
            keyboard_.giveBack(PanelKeyboardFocus::now);
        }
    });
    // Qt Quick adds its overlay to the content once a pop-up is placed in
    // the window; the overlay is known by its type once it is fully made.
    connect(
        contentItem(), &QQuickItem::childrenChanged, &itemWatch_, [this] { watchedOverlay(); }, Qt::QueuedConnection);
    installEventFilter(this);
    applyInputShape();
}

NotchPanelWindow::~NotchPanelWindow() = default;

QQuickItem* NotchPanelWindow::watchedOverlay() {
    QQuickItem* overlay = overlayOf(contentItem());
    if (overlay == overlay_) {
        return overlay_;
    }
    overlay_ = overlay;
    if (!overlay) {
        return nullptr;
    }
    // The overlay filters the window's events, and takes the press that
    // closes a menu beside it: the window's own filter goes before it again.
    installEventFilter(this);
    // A pop-up's item joins the overlay as it opens and is shown; it stays
    // there hidden once it closed.
    connect(overlay, &QQuickItem::childrenChanged, &itemWatch_, [this] { watchPopups(); });
    watchPopups();
    return overlay_;
}

void NotchPanelWindow::watchPopups() {
    for (QQuickItem* popup : overlay_->childItems()) {
        if (!watchedPopups_.contains(popup)) {
            watchedPopups_.append(popup);
            connect(popup, &QQuickItem::visibleChanged, &itemWatch_, [this] { followMenus(); });
        }
    }
    followMenus();
}

void NotchPanelWindow::closeTooltips() {
    const QQuickItem* overlay = watchedOverlay();
    if (!overlay) {
        return;
    }
    const QList<QQuickItem*> popups = overlay->childItems();
    for (QQuickItem* popup : popups) {
        if (popup->isVisible() && popup->parent() && popup->parent()->inherits("QQuickToolTip")) {
            QMetaObject::invokeMethod(popup->parent(), "close");
        }
    }
}

bool NotchPanelWindow::showsMenu() const {
    if (!overlay_) {
        return false;
    }
    const QList<QQuickItem*> popups = overlay_->childItems();
    return std::any_of(popups.begin(), popups.end(), isOpenMenu);
}

void NotchPanelWindow::followMenus() {
    if (showsMenu()) {
        if (!keyboard_.holds()) {
            setFlag(Qt::WindowDoesNotAcceptFocus, false);
            keyboard_.take(lastInput_);
            keyboardForMenu_ = true;
        }
        return;
    }
    if (!keyboardForMenu_) {
        return;
    }
    keyboardForMenu_ = false;
    // The panel takes no keyboard from now on, not only once Qt reads that
    // it left: a click that opens the next menu at once would otherwise let
    // the window manager hand the panel the keyboard, which nothing then
    // gives back.
    setFlag(Qt::WindowDoesNotAcceptFocus, true);
    // With the time of the key or click that closed the menu: a click that
    // opens the next one at once comes later, and takes the keyboard after.
    if (const std::optional<std::uint32_t> window = keyboard_.giveBack(lastInput_)) {
        emit keyboardGivenBack(*window);
    }
}

void NotchPanelWindow::setPanelFrame(const QRectF& frame, std::chrono::milliseconds animation) {
    frameAnimation_.stop();
    const QRectF from = target_;
    target_ = frame;
    if (animation.count() <= 0 || from.isEmpty()) {
        apply(frame);
        return;
    }
    frameAnimation_.setDuration(static_cast<int>(animation.count()));
    frameAnimation_.setStartValue(from);
    frameAnimation_.setEndValue(frame);
    frameAnimation_.start();
}

void NotchPanelWindow::apply(const QRectF& frame) {
    const QRect wanted = frame.toAlignedRect();
    if (!canvas_.contains(wanted)) {
        // The window moves (and grows) only when the panel leaves it; it
        // hangs from the panel's top edge in the upper half of the screen
        // and stands on its bottom edge in the lower half.
        const QSize size(std::max(largest_.width(), wanted.width()), std::max(largest_.height(), wanted.height()));
        const QScreen* on = QGuiApplication::screenAt(wanted.center());
        const QRect screenArea = on ? on->geometry() : QRect();
        const bool upper = screenArea.isEmpty() || wanted.center().y() < screenArea.center().y();
        const int x = qRound(frame.center().x() - size.width() / 2.0);
        const int y = upper ? wanted.top() : wanted.top() + wanted.height() - size.height();
        canvas_ = QRect(QPoint(x, y), size);
        setGeometry(canvas_);
    }
    panelItem_->setPosition(frame.topLeft() - QPointF(canvas_.topLeft()));
    panelItem_->setSize(frame.size());
    applyInputShape();
    drawnShape_.refresh();
}

void NotchPanelWindow::setDrawnOutline(QQuickItem* item, const QPolygonF& outline) {
    drawnShape_.follow(item, outline);
}

void NotchPanelWindow::setRestingFrame(const QRectF& frame) {
    topStrip_.setResting(frame);
}

void NotchPanelWindow::setClickThrough(bool through) {
    if (clickThrough_ == through) {
        return;
    }
    clickThrough_ = through;
    applyInputShape();
}

void NotchPanelWindow::applyInputShape() {
    QList<QRect> parts;
    if (!clickThrough_ && panelItem_->width() > 0 && panelItem_->height() > 0) {
        parts.append(QRectF(panelItem_->position(), panelItem_->size()).toAlignedRect());
    }
    X11Desktop::setInputShape(winId(), parts, devicePixelRatio());
}

void NotchPanelWindow::setPanelOpacity(double value, std::chrono::milliseconds fade) {
    opacityAnimation_.stop();
    if (fade.count() <= 0) {
        setOpacity(value);
        return;
    }
    opacityAnimation_.setDuration(static_cast<int>(fade.count()));
    opacityAnimation_.setStartValue(opacity());
    opacityAnimation_.setEndValue(value);
    opacityAnimation_.start();
}

void NotchPanelWindow::present() {
    if (!isVisible()) {
        X11Desktop::setPanelHints(winId(), flags().testFlag(Qt::WindowStaysOnTopHint));
        show();
    }
    raise();
}

bool NotchPanelWindow::typing() const {
    return isActive() && isText(activeFocusItem());
}

QQuickItem* NotchPanelWindow::itemAt(QQuickItem* item, const QPointF& scenePoint) const {
    QList<QQuickItem*> children = item->childItems();
    // Paint order: the last child is on top.
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    for (qsizetype i = children.size() - 1; i >= 0; --i) {
        QQuickItem* child = children.at(i);
        if (!child->isVisible() || !child->isEnabled()) {
            continue;
        }
        // As Qt delivers presses, an item's children may stand outside it
        // (a scroll view's content item keeps no size of its own), unless
        // it clips them.
        const bool inside = child->contains(child->mapFromScene(scenePoint));
        if (!inside && child->clip()) {
            continue;
        }
        // A press anywhere on a text field is the field's, its placeholder
        // text drawn inside it too.
        if (inside && isText(child)) {
            return child;
        }
        if (QQuickItem* deeper = itemAt(child, scenePoint)) {
            return deeper;
        }
        // An item that takes no press (a label, a field's placeholder drawn
        // over it) lets the press through to what lies beneath.
        if (inside && ((child->acceptedMouseButtons() & Qt::LeftButton) || isText(child))) {
            return child;
        }
    }
    return nullptr;
}

bool NotchPanelWindow::isTextAt(const QPointF& scenePoint) const {
    return isText(itemAt(contentItem(), scenePoint));
}

void NotchPanelWindow::focusFor(bool onText, std::uint32_t pressTime) {
    if (onText || keyboardOnPress_) {
        setFlag(Qt::WindowDoesNotAcceptFocus, false);
        keyboard_.take(pressTime);
        keyboardForMenu_ = false;
    } else if (keyboardForMenu_ && showsMenu()) {
        // A press in an open menu leaves it the keyboard; one beside it
        // closes the menu, which gives the keyboard back.
        return;
    } else {
        // The window manager may have handed the panel the keyboard for this
        // very press, as it still took keys when the press came: it goes back
        // too, with the press's time, after the window manager's move.
        setFlag(Qt::WindowDoesNotAcceptFocus, true);
        if (const std::optional<std::uint32_t> window = keyboard_.giveBack(pressTime)) {
            emit keyboardGivenBack(*window);
        }
    }
}

bool NotchPanelWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        if (watched == this) {
            lastInput_ = static_cast<std::uint32_t>(static_cast<QInputEvent*>(event)->timestamp());
        }
        break;
    default:
        break;
    }
    return QQuickWindow::eventFilter(watched, event);
}

bool NotchPanelWindow::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        std::optional<Button> button;
        if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
            button = Button::down;
        } else if (event->type() == QEvent::MouseMove && (mouse->buttons() & Qt::LeftButton)) {
            button = Button::dragged;
        } else if (event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
            button = Button::up;
        }
        if (!button) {
            break;
        }
        const bool onText = isTextAt(mouse->scenePosition());

        if (*button == Button::down) {
            focusFor(onText, lastInput_);
        }
        if (onButton && onButton(*button, mouse->globalPosition(), onText)) {
            event->accept();
            return true;
        }
        break;
    }
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        // A touchpad gives points, a mouse wheel notches.
        const double delta = !wheel->pixelDelta().isNull() ? wheel->pixelDelta().y()
                                                           : wheel->angleDelta().y() / eighthsPerNotch * pointsPerLine;
        if (onScroll && onScroll(delta)) {
            event->accept();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QQuickWindow::event(event);
}

}  // namespace platform
