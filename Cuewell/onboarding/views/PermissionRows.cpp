/*
 * Makes one row model per permission, hands the rows to QML as a list and passes the window's
 * counter on to them.
 */
#include "Cuewell/onboarding/views/PermissionRows.h"

#include "Cuewell/onboarding/Permissions.h"
#include "Cuewell/onboarding/views/PermissionRowModel.h"

PermissionRows::PermissionRows(Permissions& permissions, QObject* parent) : QObject(parent), permissions_(permissions) {
    for (Permission permission : Permission::allCases()) {
        rows_.append(new PermissionRowModel(permissions, permission, this));
    }
}

QVariantList PermissionRows::list() const {
    QVariantList rows;
    for (PermissionRowModel* row : rows_) {
        rows.append(QVariant::fromValue(row));
    }
    return rows;
}

void PermissionRows::setTick(int tick) {
    for (PermissionRowModel* row : std::as_const(rows_)) {
        row->setTick(tick);
    }
    // Runs even when the tick is unchanged and the rows skipped their reading.
    permissions_.refresh();
}
