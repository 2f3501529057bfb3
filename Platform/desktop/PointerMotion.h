#pragma once

#include <QObject>

#include <memory>

class QSocketNotifier;
struct xcb_connection_t;

namespace platform {

// Tells when the pointer moves anywhere on the X display, from the X
// server's raw motion events (XInput 2), so that the pointer needs reading
// only while it moves. Listens on a connection of its own, beside Qt's.
// GUI thread only.
class PointerMotion : public QObject {
    Q_OBJECT
public:
    // None when the program does not run on X11 or the display has no
    // XInput 2.
    static std::unique_ptr<PointerMotion> open();
    ~PointerMotion() override;

signals:
    // The pointer moved, once for all the motion read at one time.
    void moved();
    // The connection to the display broke: no motion is told any more.
    void lost();

private:
    PointerMotion(xcb_connection_t* connection, quint8 opcode);
    void read();

    xcb_connection_t* connection_;
    quint8 opcode_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace platform
