#pragma once

#include <QObject>
#include <QStringList>

namespace fakes {

// Stands in for a desktop panel's tray host: owns the session-bus name
// org.kde.StatusNotifierWatcher and records every tray item that registers.
class FakeStatusNotifierWatcher : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ registeredItems)
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)

public:
    explicit FakeStatusNotifierWatcher(QObject* parent = nullptr);
    ~FakeStatusNotifierWatcher() override;

    // False when the name could not be taken on the session bus.
    bool isServing() const { return serving_; }

    QStringList registeredItems() const { return items_; }
    bool hostRegistered() const { return true; }
    int protocolVersion() const { return 0; }

public slots:
    void RegisterStatusNotifierItem(const QString& service);
    void RegisterStatusNotifierHost(const QString& service);

signals:
    void StatusNotifierItemRegistered(const QString& service);
    void StatusNotifierItemUnregistered(const QString& service);
    void StatusNotifierHostRegistered();

private:
    QStringList items_;
    bool serving_ = false;
};

}  // namespace fakes
