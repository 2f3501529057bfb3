#pragma once

#include "Desktop.h"
#include "OffscreenWindow.h"

#include <QByteArray>
#include <QPointF>
#include <QQuickItem>
#include <QRect>
#include <QString>

#include <atomic>

// A phone screen, or any phone scene, in a real window shown and placed by
// the window manager, whose item "screen" holds the model; and a click on
// an item of it through the X server, as a hand clicks.
class ScreenWindow {
public:
    // `type` filling a window of the phone's size.
    ScreenWindow(const walk::Desktop& desktop, const char* type, const QString& title);
    // Any scene of that size with an item named "screen".
    ScreenWindow(const walk::Desktop& desktop, const QByteArray& items, QSize size, const QString& title,
                 const QByteArray& imports = {});

    QObject* model() const;
    const OffscreenWindow& scene() const { return scene_; }

    // Once the window manager shows the window, has made it the active one
    // and it has drawn the area, in a frame after everything so far.
    bool shown(QRect drawnArea);
    // A click on the item's centre where the screen shows it: rows made or
    // moved by the last change take their places in the window's next
    // frame, so the place is read after one.
    void click(QQuickItem* item) const;
    // A click at a point of the window, whatever lies there now.
    void clickAt(QPointF at) const;
    // One turn of the wheel over the item's centre.
    void scroll(QQuickItem* item, bool down) const;
    // The left button pressed and held on the item's centre.
    void press(QQuickItem* item) const;
    // Once the window has drawn a frame after everything so far.
    // The window polishes its items before it hands a frame over to be
    // drawn, so the first frame handed over after this call shows them.
    bool settled() const;
    // The screen's picture of the window, once it shows everything so far.
    void keep(const QString& name) const;

private:
    QPoint onScreen(QPointF inWindow) const { return place_.topLeft() + inWindow.toPoint(); }

    const walk::Desktop& desktop_;
    QString title_;
    // Frames handed over to be drawn, and frames shown.
    std::atomic<int> synced_ = 0;
    std::atomic<int> swapped_ = 0;
    OffscreenWindow scene_;
    QRect place_;
};
