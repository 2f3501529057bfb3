#pragma once

#include "Cuewell/onboarding/Permission.h"
#include "Cuewell/onboarding/views/PermissionRowFace.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Permissions;

// One permission's row: what it is for, where it stands and the one action
// that fits. The row reads the state again whenever its window's counter
// moves (`setTick`) and as soon as a look at the system finds a change.
// GUI thread only.
class PermissionRowModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Permission rows are made by their window.")
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString symbol READ symbol NOTIFY faceChanged)
    Q_PROPERTY(QString title READ title NOTIFY faceChanged)
    Q_PROPERTY(QString purpose READ purpose NOTIFY faceChanged)
    Q_PROPERTY(QString warning READ warning NOTIFY faceChanged)
    Q_PROPERTY(PermissionControls::Control control READ control NOTIFY faceChanged)
    Q_PROPERTY(QString pillText READ pillText NOTIFY faceChanged)
    Q_PROPERTY(QColor pillColor READ pillColor NOTIFY faceChanged)
    Q_PROPERTY(QString allowText READ allowText CONSTANT)
    Q_PROPERTY(QString openSettingsText READ openSettingsText CONSTANT)

public:
    PermissionRowModel(Permissions& permissions, Permission permission, QObject* parent = nullptr);

    Permission permission() const { return permission_; }
    QString id() const { return permission_.rawValue(); }
    const PermissionRowFace& face() const { return face_; }
    QString symbol() const { return face_.symbol; }
    QString title() const { return face_.title; }
    QString purpose() const { return face_.purpose; }
    QString warning() const { return face_.warning; }
    PermissionControls::Control control() const { return face_.control; }
    QString pillText() const { return face_.pillText; }
    QColor pillColor() const { return face_.pillColor; }
    static QString allowText();
    static QString openSettingsText();

    // The window's counter moved: the state is read again.
    void setTick(int tick);
    // "Allow": asks for the permission; the row shows the answer on a later
    // reading.
    Q_INVOKABLE void allow();
    // "Open Sound Settings".
    Q_INVOKABLE void openSettings();

signals:
    void faceChanged();

private:
    void read();

    Permissions& permissions_;
    Permission permission_;
    PermissionRowFace face_;
    int tick_ = 0;
};
