import QtQuick
import QtQuick.Layouts
import HelvaneUI

// The compact strip: one button that expands the surface, with the AI's
// mark (still while the policy is quiet) and the counts, or who waits for
// the user.
FocusableButton {
    id: root

    property NotchContentModel model: NotchContentModel {}
    readonly property var look: model.look

    objectName: "notchCompact"
    implicitWidth: look.width
    implicitHeight: Math.max(look.height, implicitContentHeight)
    Accessible.role: Accessible.Button
    Accessible.name: look.compactAccessible
    onClicked: root.model.expand()

    leftPadding: 12
    rightPadding: 12
    contentItem: RowLayout {
        spacing: 8
        AssistantMark {
            size: 16
            activity: root.look.compactActivity
        }
        Item { Layout.fillWidth: true }
        Symbol {
            visible: root.look.compactNeedsYou
            name: "hand.raised.fill"
            size: NotchLooks.fonts.compactCounts.pixelSize
            color: root.Environment.palette.warning
        }
        RollingText {
            objectName: "compactCounts"
            text: root.look.compactText
            rolls: true
            font: NotchLooks.fonts.compactCounts
            color: root.look.compactNeedsYou ? root.Environment.palette.warning : root.Environment.palette.primary
        }
    }
    background: Item {}
}
