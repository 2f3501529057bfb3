import QtQuick
import QtQuick.Layouts
import HelvaneUI

// A secure action waits: the same words for every such action, none of its
// content, and one button that hands the user over to the host's trusted
// surface.
Item {
    id: root

    property NotchContentModel model: NotchContentModel {}
    readonly property var look: model.look

    objectName: "notchUrgent"
    implicitWidth: look.width
    implicitHeight: column.implicitHeight + 12

    ColumnLayout {
        id: column
        x: 16
        width: parent.width - 32
        spacing: 8

        RowLayout {
            Layout.topMargin: 30
            spacing: 8
            Symbol {
                name: "lock.fill"
                size: NotchLooks.fonts.urgentLock.pixelSize
                color: root.Environment.palette.warning
            }
            Text {
                text: NotchLooks.texts.needsYou
                textFormat: Text.PlainText
                font: NotchLooks.fonts.urgentTitle
                color: root.Environment.palette.warning
            }
        }
        Text {
            Layout.fillWidth: true
            text: NotchLooks.texts.secureActionWaiting
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: NotchLooks.fonts.urgentHeadline
            color: root.Environment.palette.primary
        }
        Text {
            Layout.fillWidth: true
            text: NotchLooks.texts.trustedSurfaceOnly
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: NotchLooks.fonts.emptyNote
            color: root.Environment.palette.secondary
        }
        StyledButton {
            objectName: "openSecureAction"
            buttonStyle: ButtonKinds.ProminentChip
            text: NotchLooks.texts.openSecureAction
            onClicked: root.model.openSecureAction()
        }
    }
}
