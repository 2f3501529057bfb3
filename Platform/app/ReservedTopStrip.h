#pragma once

#include <QObject>
#include <QRect>
#include <QRectF>

class QScreen;
class QWindow;

namespace platform {

// The strip of the desktop's top edge a window keeps other windows out of
// while a panel in it rests at the top of a screen (see TopStrip), kept true
// to the screens as they are: measured again when a screen is added,
// removed, moved or resized, and dropped once the panel's screen no longer
// touches the desktop's top edge. GUI thread only.
class ReservedTopStrip : public QObject {
    Q_OBJECT
public:
    explicit ReservedTopStrip(QWindow& window);
    ~ReservedTopStrip() override;

    // Whether a work area whose top edge lies at `top` (global coordinates)
    // begins below a strip a window of the program reserves, or reserved
    // a moment ago and the window manager still shows (see WorkAreaStrips).
    static bool shapesWorkArea(int top);

    // The panel's frame at rest, in global coordinates; empty for none.
    QRectF resting() const { return resting_; }
    void setResting(const QRectF& frame);

private:
    void follow(QScreen* screen);
    // On the screens there are, but for one that is going.
    void measure(const QScreen* going = nullptr);

    QWindow& window_;
    QRectF resting_;
    // What the window reserves on the X server now.
    QRect reserved_;
    qreal ratio_ = 1;
};

}  // namespace platform
