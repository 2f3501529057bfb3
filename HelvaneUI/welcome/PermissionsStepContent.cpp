/*
 * Turns the host's permission items into rows ready to draw, then wraps each row in a variant so
 * that QML can take them as a list.
 */
#include "HelvaneUI/welcome/PermissionsStepContent.h"

#include "HelvaneUI/welcome/WelcomeTexts.h"

QList<PermissionRow> PermissionsStepContent::rowsOf(const MacWelcomeModel& model) {
    QList<PermissionRow> rows;
    for (const PermissionItem& item : model.permissions) {
        if (item.id == u"runner") {
            continue;
        }
        PermissionRow row;
        row.id = item.id;
        row.title = item.title;
        row.detail = item.detail;
        row.granted = item.status == PermissionStatus::granted;
        row.allowName = welcometexts::allowName(item.title);
        rows.append(row);
    }
    // Dividers wait until the list is complete, because a skipped item can change which row comes
    // last: three rows get true, true, false, and a single row gets none.
    for (qsizetype i = 0; i + 1 < rows.size(); ++i) {
        rows[i].divider = true;
    }
    return rows;
}

QVariantList PermissionsStepContent::values(const QList<PermissionRow>& rows) {
    QVariantList values;
    for (const PermissionRow& row : rows) {
        values.append(QVariant::fromValue(row));
    }
    return values;
}
