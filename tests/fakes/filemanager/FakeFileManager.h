#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QStringList>

namespace fakes {

// Stands in for the desktop's file manager: owns the session-bus name
// org.freedesktop.FileManager1 on a connection of its own (as a separate
// program would) and records the items it was asked to show.
class FakeFileManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    explicit FakeFileManager(QObject* parent = nullptr);
    ~FakeFileManager() override;

    // False when the name could not be taken on the session bus.
    bool isServing() const { return serving_; }
    // Every list of items asked for, in order.
    QList<QStringList> shown;

public slots:
    void ShowItems(const QStringList& uris, const QString& startupId);
    void ShowFolders(const QStringList& uris, const QString& startupId);

private:
    QDBusConnection bus_;
    bool serving_ = false;
};

}  // namespace fakes
