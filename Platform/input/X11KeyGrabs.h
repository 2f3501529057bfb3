#pragma once

#include "Platform/input/KeyGrabs.h"
#include "Platform/input/X11ModifierMasks.h"

#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>

#include <xcb/xcb.h>

namespace platform {

// Key combinations taken on the X server for the whole desktop: a passive
// grab of the key on the root window (on Qt's own connection, each request
// checked), for the combination as it is and with CapsLock, NumLock and
// both on, so a lit lock key does not stop it. Alt and Super are the
// modifier bits the server's modifier mapping gives them. The presses reach
// a native event filter, which queues the call of `pressed` and returns at
// once; the presses a held key repeats are not passed on. Recording watches
// every key pressed in the program's windows with an application-wide event
// filter. Everything taken is let go when this goes. GUI thread only.
class X11KeyGrabs : public QObject, public KeyGrabs, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit X11KeyGrabs(QObject* parent = nullptr);
    ~X11KeyGrabs() override;

    std::optional<GrabRefusal> grab(quint32 id, KeyCombination combination) override;
    void release(quint32 id) override;
    void record(std::function<void(const RecordedKey&)> heard) override;
    void stopRecording() override;
    bool recording() const override { return static_cast<bool>(heard_); }
    bool onlyWhileX11InFront() const override { return wayland_; }

    // Whether the environment is a Wayland desktop's (its X server then
    // hears keys only while an X11 window has the keyboard).
    static bool waylandDesktop();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Taken {
        KeyCombination combination;
        xcb_keycode_t keycode = 0;
        quint16 modifiers = 0;
        QList<quint16> variants;
    };
    std::optional<GrabRefusal> take(Taken& taken);
    void letGo(const Taken& taken);
    void takeAgain();
    std::optional<quint32> idOf(xcb_keycode_t keycode, quint16 state) const;

    xcb_connection_t* connection_;
    xcb_window_t root_ = 0;
    X11ModifierMasks masks_;
    QHash<quint32, Taken> taken_;
    // Keys of taken combinations that are down now, and the last one let
    // up (a repeat without detectable repeats comes as a release and a
    // press of the same time).
    QSet<xcb_keycode_t> down_;
    xcb_keycode_t lastUp_ = 0;
    xcb_timestamp_t lastUpTime_ = 0;
    std::function<void(const RecordedKey&)> heard_;
    bool wayland_;
};

}  // namespace platform
