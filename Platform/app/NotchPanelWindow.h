#pragma once

#include "Platform/app/DrawnShape.h"
#include "Platform/app/PanelKeyboardFocus.h"
#include "Platform/app/ReservedTopStrip.h"

#include <QPointer>
#include <QQuickWindow>
#include <QRect>
#include <QVariantAnimation>

#include <chrono>
#include <functional>

class QQuickItem;

namespace platform {

// The window of a notch panel: frameless, transparent, kept above other
// windows on every workspace and out of taskbars, and never activated on
// its own. The window keeps its largest size and moves rarely; the panel
// inside it (`panelItem`, where the view lives) is placed at the frame asked
// for, and an X11 input shape lets clicks outside the panel reach the
// windows beneath. The window takes the keyboard only after a press on a
// text field in it, or on any part of a panel that asks for its keys, and
// while one of its menus is open, so the arrow keys, Return and Escape work
// the menu.
class NotchPanelWindow : public QQuickWindow {
    Q_OBJECT
public:
    enum class Button {
        down,
        dragged,
        up
    };

    // `largest`: the size the window keeps, enough for the largest panel.
    explicit NotchPanelWindow(QSize largest = QSize(820, 340));
    ~NotchPanelWindow() override;

    // The item the panel's view is laid into, at the panel's frame.
    QQuickItem* panelItem() const { return panelItem_; }

    // The panel's frame in global coordinates: the frame asked for last.
    QRectF panelFrame() const { return target_; }
    // Places the panel at once, or moves it there over `animation`.
    void setPanelFrame(const QRectF& frame, std::chrono::milliseconds animation = {});

    // Clicks anywhere on the panel reach the windows beneath.
    bool clickThrough() const { return clickThrough_; }
    void setClickThrough(bool through);

    void setPanelOpacity(double opacity, std::chrono::milliseconds fade = {});

    // The outline the panel draws, in `item`'s coordinates: without a
    // compositing manager only its inside is drawn on the screen, so the
    // rest of the window covers nothing beneath.
    void setDrawnOutline(QQuickItem* item, const QPolygonF& outline);

    // The panel's frame as it rests at the top of a screen (global
    // coordinates): while the panel shows, the window manager keeps
    // maximised and new windows below it, from the screen's top edge to the
    // frame's bottom across its span; not below the size the panel grows to.
    // An empty frame reserves nothing, as for a panel docked elsewhere, and
    // so does a frame on a screen whose top is below the desktop's top edge.
    // The strip follows the screens while the panel rests: measured again
    // when screens are added, removed, moved or resized.
    QRectF restingFrame() const { return topStrip_.resting(); }
    void setRestingFrame(const QRectF& frame);

    // Closes the panel's open tooltips: for a view that closes while its
    // window stays (its content fades into the closed outline), whose
    // controls keep the pointer, so a tooltip would stand over nothing and
    // come back with the view. A control shows its tooltip again once the
    // pointer comes to it anew.
    void closeTooltips();

    // Shows the window above the others without activating it.
    void present();

    // The window has the keyboard and a text field in it has the focus.
    bool typing() const;

    // A press anywhere on the panel gives it the keyboard, not only a press
    // on a text field: for a panel that answers keys of its own.
    void setKeyboardOnPress(bool on) { keyboardOnPress_ = on; }

    // Left-button events and scrolls on the panel, before its view sees
    // them: the global position, whether a press landed on a text field;
    // the scroll distance in points, positive upwards. Answering true takes
    // the event from the view.
    std::function<bool(Button, QPointF, bool onText)> onButton;
    std::function<bool(double)> onScroll;

signals:
    // A press on the panel away from its text fields, or its last menu
    // closing, gave the keyboard back to `window`: the one it was taken from
    // or, when that went meanwhile, the one the window manager made active
    // since; the window manager makes that window active again a moment
    // later. PanelKeyboardFocus::noWindow when no window could take it: the
    // keys go to the window under the pointer, and the window manager makes
    // active the window it chooses, if any.
    void keyboardGivenBack(quint32 window);

protected:
    bool event(QEvent* event) override;
    // Notes the X time of each key and button on the window, before its
    // view or a pop-up's overlay takes them.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply(const QRectF& frame);
    void applyInputShape();
    // Takes or gives back the keyboard as a press lands on a text field or
    // not, with the X time of the press.
    void focusFor(bool onText, std::uint32_t pressTime);
    QQuickItem* itemAt(QQuickItem* item, const QPointF& scenePoint) const;
    bool isTextAt(const QPointF& scenePoint) const;
    // Takes the keyboard while a menu of the panel is open, and gives it
    // back once the last one closed, when a menu was why it was taken.
    void followMenus();
    bool showsMenu() const;
    // The overlay of the window's pop-ups, watched from the first time it
    // is found: the content's change that brought it in is followed a turn
    // later, so a pop-up that opened in the same turn (the first tooltip)
    // finds it by this call too.
    QQuickItem* watchedOverlay();
    void watchPopups();

    QSize largest_;
    QQuickItem* panelItem_;
    QRectF target_;
    QRect canvas_;
    bool clickThrough_ = false;
    bool keyboardOnPress_ = false;
    // The keyboard was taken because a menu opened.
    bool keyboardForMenu_ = false;
    // The X time of the last key or button on the panel, which opens or
    // closes most menus.
    std::uint32_t lastInput_ = PanelKeyboardFocus::now;
    QPointer<QQuickItem> overlay_;
    QList<QPointer<QQuickItem>> watchedPopups_;
    QVariantAnimation frameAnimation_;
    QVariantAnimation opacityAnimation_;
    PanelKeyboardFocus keyboard_{*this};
    DrawnShape drawnShape_{*this};
    ReservedTopStrip topStrip_{*this};
    // The context of the connections to the content's items, which Qt Quick
    // takes down after this window's own part is gone: it goes first.
    QObject itemWatch_;
};

}  // namespace platform
