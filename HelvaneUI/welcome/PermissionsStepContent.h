#pragma once

#include "HelvaneUI/welcome/MacWelcomeModel.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// One permission's row: its title and detail, "Allowed" once granted or
// else an "Allow" button with its spoken name, and its divider.
struct PermissionRow {
    Q_GADGET
    QML_VALUE_TYPE(permissionrow)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString detail MEMBER detail)
    Q_PROPERTY(bool granted MEMBER granted)
    Q_PROPERTY(QString allowName MEMBER allowName)
    Q_PROPERTY(bool divider MEMBER divider)

public:
    QString id;
    QString title;
    QString detail;
    bool granted = false;
    QString allowName;
    // Every row but the last.
    bool divider = false;

    bool operator==(const PermissionRow&) const = default;
};

// The permission rows of a model: the host's items in its order, without
// the background runner, which is no permission the user gives here.
struct PermissionsStepContent {
    static QList<PermissionRow> rowsOf(const MacWelcomeModel& model);
    static QVariantList values(const QList<PermissionRow>& rows);
};
