import QtQuick
import Cuewell

// The three permission rows, one under the other, as the setup's
// permissions page and the settings' Permissions page show them.
Column {
    id: root

    property var rows: []

    spacing: SetupSizes.rowsSpacing

    Repeater {
        model: root.rows
        PermissionRow {
            required property PermissionRowModel modelData
            width: parent ? parent.width : 0
            row: modelData
        }
    }
}
