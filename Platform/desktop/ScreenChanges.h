#pragma once

#include <QObject>

class QScreen;

namespace platform {

// Tells that the desktop's screens changed: one was added or removed, moved
// or resized, or another became the primary one. The changes of one
// rearrangement (a display settings tool switches one screen off and
// enlarges another) come from Qt one screen at a time; they are told once,
// on the next turn of the event loop, when Qt knows the screens as they are
// and has moved the windows of a screen that went to the primary one. GUI
// thread only.
class ScreenChanges : public QObject {
    Q_OBJECT
public:
    explicit ScreenChanges(QObject* parent = nullptr);

signals:
    void changed();

private:
    void follow(const QScreen* screen);
    void changing();

    bool due_ = false;
};

}  // namespace platform
