import QtQuick
import QtQuick.Layouts
import HelvaneUI
import Cuewell

// One permission: what it is for, where it stands, and the one action that
// fits (the row reads its state again on its window's counter).
AppCard {
    id: root

    required property PermissionRowModel row

    objectName: "row_" + row.id

    RowLayout {
        width: parent.width
        spacing: SetupSizes.rowSpacing

        Rectangle {
            Layout.alignment: Qt.AlignTop
            implicitWidth: SetupSizes.rowSymbolFrame
            implicitHeight: SetupSizes.rowSymbolFrame
            radius: width / 2
            color: SetupSizes.symbolDisc
            Symbol {
                anchors.centerIn: parent
                name: root.row.symbol
                size: SetupSizes.rowSymbolSize
                color: Look.text
            }
        }

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            spacing: SetupSizes.rowTextSpacing
            AppText {
                Layout.fillWidth: true
                text: root.row.title
                size: SetupSizes.rowTitleSize
                font.weight: Font.DemiBold
            }
            AppText {
                Layout.fillWidth: true
                text: root.row.purpose
                size: SetupSizes.rowPurposeSize
                color: Look.soft
                wraps: true
            }
            AppText {
                objectName: "warning"
                Layout.fillWidth: true
                visible: text.length > 0
                text: root.row.warning
                size: SetupSizes.rowWarningSize
                color: Look.warn
                wraps: true
            }
        }

        Item {
            Layout.minimumWidth: SetupSizes.rowGap
        }

        AppStatusPill {
            objectName: "pill"
            Layout.alignment: Qt.AlignTop
            visible: root.row.control === PermissionControls.Pill
            text: root.row.pillText
            color: root.row.pillColor
        }
        AppButton {
            objectName: "allow"
            Layout.alignment: Qt.AlignTop
            visible: root.row.control === PermissionControls.Allow
            buttonStyle: AppButtonKinds.Secondary
            text: root.row.allowText
            onClicked: root.row.allow()
        }
        AppButton {
            objectName: "openSettings"
            Layout.alignment: Qt.AlignTop
            visible: root.row.control === PermissionControls.OpenSettings
            buttonStyle: AppButtonKinds.Secondary
            text: root.row.openSettingsText
            onClicked: root.row.openSettings()
        }
    }
}
