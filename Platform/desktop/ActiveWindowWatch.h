#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QtGlobal>

#include <optional>

namespace platform {

// Tells when the desktop makes another window active: the window manager
// changes the root window's _NET_ACTIVE_WINDOW, which the X server reports
// to every client that listens for the root's property changes. Each
// change to a window names that window's process (its _NET_WM_PID), or none
// when the window does not say; a change to no window at all is not told.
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
    void activated(std::optional<qint64> process);

private:
    quint32 root_ = 0;
    quint32 activeAtom_ = 0;
};

}  // namespace platform
