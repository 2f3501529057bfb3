#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QtGlobal>

#include <optional>

namespace platform {

// Tells when the desktop makes another window active: the window manager
// changes the root window's _NET_ACTIVE_WINDOW, which the X server reports
// to every client that listens for the root's property changes. Each
// change to a window names that window and its process (its _NET_WM_PID),
// or no process when the window does not say; a change to no window at all
// is not told, nor is the property written again with the window it
// already named (window managers do that as they finish an activation).
// Without an X server it never tells anything. GUI thread only.
class ActiveWindowWatch : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit ActiveWindowWatch(QObject* parent = nullptr);
    ~ActiveWindowWatch() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

signals:
    // Another window became the active one, made by this process or
    // another.
    void activated(quint32 window, std::optional<qint64> process);

private:
    quint32 root_ = 0;
    quint32 activeAtom_ = 0;
    // The active window last seen, none while no window is active.
    std::optional<quint32> active_;
};

}  // namespace platform
