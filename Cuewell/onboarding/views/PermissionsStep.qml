import QtQuick
import HelvaneUI
import Cuewell

// The third page of the setup: the three permissions, none of them
// required.
Column {
    id: root

    property var texts: ({})
    property var rows: []

    spacing: SetupSizes.stepSpacing

    StepHeader {
        width: root.width
        title: root.texts.permissionsTitle ?? ""
        detail: root.texts.permissionsDetail ?? ""
    }

    PermissionRowList {
        width: root.width
        rows: root.rows
    }

    Row {
        spacing: SetupSizes.noteSpacing
        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: "lock.fill"
            size: SetupSizes.noteSymbolSize
            color: Look.faint
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: root.texts.recordingNote ?? ""
            size: SetupSizes.noteSize
            color: Look.faint
        }
    }
}
