#pragma once

#include "Cuewell/prompter/PanelScreen.h"

#include <QList>
#include <QPointF>
#include <QRectF>

#include <chrono>
#include <functional>
#include <optional>

// The window that hosts the prompter's view, as the session sees it. The
// session holds no GUI type: the application gives it a panel through the
// host hook `PrompterHost::makePanel`, and the window layer implements it.
// Geometry is in global screen coordinates with y growing downwards.
class PrompterPanel {
public:
    // A left-button event on the panel's own window.
    enum class Button {
        down,
        dragged,
        up
    };

    // The global pointer and whether any mouse button is held.
    struct Pointer {
        QPointF at;
        bool buttonDown = false;
    };

    virtual ~PrompterPanel() = default;

    // The panel's frame (the outline the view draws in).
    virtual QRectF frame() const = 0;
    // Sets the frame at once, or moves it there over `animation` with an
    // ease-in-ease-out curve.
    virtual void setFrame(const QRectF& frame, std::chrono::milliseconds animation = {}) = 0;
    // The panel's frame as it rests at the top of a screen, whose strip the
    // desktop keeps maximised and new windows out of while the panel shows;
    // empty when it rests elsewhere.
    virtual void setRestingFrame(const QRectF& frame) = 0;
    // The panel is on screen.
    virtual bool isVisible() const = 0;
    // Puts the panel on screen above other windows without activating it,
    // or takes it off.
    virtual void orderFront() = 0;
    virtual void orderOut() = 0;
    // The panel's opacity, faded over `fade`.
    virtual void setOpacity(double opacity, std::chrono::milliseconds fade = {}) = 0;
    // The panel can be drawn see-through over the windows beneath it: its
    // renderer runs shaders, which Qt Quick's software renderer does not.
    virtual bool showsBeneath() const = 0;
    // Clicks on the panel pass through to the windows beneath.
    virtual bool ignoresMouseEvents() const = 0;
    virtual void setIgnoresMouseEvents(bool ignores) = 0;
    // Keeps the panel beneath every other window, just above the desktop,
    // with clicks passing through it.
    virtual void putBehindWindows() = 0;
    // The panel has the keyboard and a text field in it is being typed in.
    virtual bool typing() const = 0;

    // The desktop around the panel.
    virtual QList<PanelScreen> screens() const = 0;
    virtual Pointer pointer() const = 0;
    // A pop-up or drop-down menu of any application overlaps the rectangle.
    virtual bool menuIsOpen(const QRectF& over) const = 0;

    // Called for each left-button event on the panel with the global pointer
    // position and whether the press landed on a text field; answers true
    // when the event is taken (and does not reach the view).
    std::function<bool(Button, QPointF, bool onText)> onButton;
    // Called for each scroll on the panel with the vertical distance in
    // points (positive scrolls up); answers true when the event is taken.
    std::function<bool(double)> onScroll;
    // Called once the desktop's screens changed: one added, removed, moved
    // or resized, or another made the primary one.
    std::function<void()> onScreensChanged;
};
