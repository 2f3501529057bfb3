/*
 * Every setter just writes to a public field and every query reads one back, so a test arranges
 * the desktop, pointer and menu first, lets the session run, and then looks at what was recorded.
 * Animations and fades are stored but never played, so a new frame holds at once.
 */
#pragma once

#include "Cuewell/prompter/PrompterPanel.h"

#include <QList>

#include <chrono>

// A panel without a window: it records what the session asks of it and
// answers with a desktop the test sets up.
class FakePanel : public PrompterPanel {
public:
    struct Move {
        QRectF frame;
        std::chrono::milliseconds animation;
        bool operator==(const Move&) const = default;
    };

    // Starts with one main screen of 1440 by 900 and a 24 point status bar, so desktop is never
    // empty unless a test clears it.
    FakePanel() {
        PanelScreen screen;
        screen.name = QStringLiteral("Built-in Display");
        screen.frame = QRectF(0, 0, 1440, 900);
        screen.statusBarThickness = 24;
        screen.main = true;
        desktop.append(screen);
    }

    QRectF frame() const override { return current; }
    void setFrame(const QRectF& frame, std::chrono::milliseconds animation) override {
        current = frame;
        moves.append({frame, animation});
    }
    void setRestingFrame(const QRectF& frame) override { resting = frame; }
    bool isVisible() const override { return visible; }
    void orderFront() override {
        visible = true;
        ++frontCount;
    }
    void orderOut() override { visible = false; }
    void setOpacity(double value, std::chrono::milliseconds fade) override { opacities.append({value, fade}); }
    bool ignoresMouseEvents() const override { return ignores; }
    void setIgnoresMouseEvents(bool value) override { ignores = value; }
    // Also makes the panel ignore the mouse, and nothing here sets behind back to false.
    void putBehindWindows() override {
        behind = true;
        ignores = true;
    }
    bool showsBeneath() const override { return beneathShows; }
    bool typing() const override { return typingNow; }
    QList<PanelScreen> screens() const override { return desktop; }
    Pointer pointer() const override { return {pointerAt, buttonDown}; }
    // A null rectangle intersects nothing, so with menu left at its default no menu is open.
    bool menuIsOpen(const QRectF& over) const override { return menu.intersects(over); }

    QRectF current;
    QList<Move> moves;
    QRectF resting;
    QList<std::pair<double, std::chrono::milliseconds>> opacities;
    bool visible = false;
    int frontCount = 0;
    bool ignores = false;
    bool typingNow = false;
    bool beneathShows = true;
    bool behind = false;
    QList<PanelScreen> desktop;
    QPointF pointerAt{5, 600};
    bool buttonDown = false;
    QRectF menu;
};
