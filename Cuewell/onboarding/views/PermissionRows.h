#pragma once

#include <QList>
#include <QObject>
#include <QVariantList>

class Permissions;
class PermissionRowModel;

// The three permission rows, microphone, speech and screen in that order,
// over one window's permissions; the setup window and the settings window
// show the same rows. Their window moves the counter once a second while
// it shows: each move reads the states again and takes a new look at the
// system, whose answer the rows show as soon as it comes. GUI thread only.
class PermissionRows : public QObject {
    Q_OBJECT
public:
    explicit PermissionRows(Permissions& permissions, QObject* parent = nullptr);

    QList<PermissionRowModel*> rows() const { return rows_; }
    QVariantList list() const;
    void setTick(int tick);

private:
    Permissions& permissions_;
    QList<PermissionRowModel*> rows_;
};
