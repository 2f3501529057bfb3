import QtQuick
import QtQuick.Controls
import HelvaneUI

// A project's picture: its own picture when its file gives one, else its
// initials in the tint of its identity. While `editable` it is a button
// (`edit` on a click) with a pencil badge under the pointer; while
// `takesDrops` files dropped on it go to `drop`, the first of them only, on
// the next turn of the event loop. `icon` is a map of "path", "fill" and
// "darkInk", or nothing.
Item {
    id: root

    property string projectId
    property string name
    property var icon: null
    property real size: 18
    property bool showEdit: false
    property bool editable: false
    property bool takesDrops: false
    readonly property bool targeted: dropTarget.targeted

    signal edit()
    signal drop(url file)

    implicitWidth: size
    implicitHeight: size
    Accessible.role: root.editable ? Accessible.Button : Accessible.Graphic
    Accessible.name: look.accessibleName

    ProjectAvatarModel {
        id: look
        projectId: root.projectId
        name: root.name
        icon: root.icon
        size: root.size
        editable: root.editable
        hover: button.HoverMoves.pointed
        showEdit: root.showEdit
    }

    Item {
        id: body
        anchors.fill: parent
        scale: root.targeted ? ProjectAvatarLooks.targetedScale : 1

        Behavior on scale {
            NumberAnimation {
                duration: ProjectAvatarLooks.targetMotion.duration
                easing: ProjectAvatarLooks.targetMotion.easing
            }
        }

        Rectangle {
            anchors.fill: parent
            radius: look.cornerRadius
            color: look.faceFill
        }
        FramedPicture {
            objectName: "avatarPicture"
            anchors.fill: parent
            visible: look.hasPicture
            picture: look.picture
            fills: look.pictureFills
            inset: look.pictureInset
            cornerRadius: look.cornerRadius
        }
        Text {
            objectName: "avatarInitials"
            anchors.centerIn: parent
            visible: !look.hasPicture
            textFormat: Text.PlainText
            text: look.initials
            font: look.initialsFont
            color: look.tint
        }
        Rectangle {
            anchors.fill: parent
            radius: look.cornerRadius
            color: "transparent"
            border.width: ProjectAvatarLooks.borderWidth
            border.color: look.faceBorder
        }
        Rectangle {
            objectName: "avatarRing"
            anchors.fill: parent
            visible: root.targeted
            radius: look.cornerRadius
            color: "transparent"
            border.width: ProjectAvatarLooks.ringWidth
            border.color: ProjectAvatarLooks.ringColor
        }
    }

    Item {
        id: badge
        objectName: "avatarBadge"
        width: look.badgeSide
        height: look.badgeSide
        x: root.width - width + look.badgeOffset
        y: root.height - height + look.badgeOffset
        visible: opacity > 0
        opacity: look.badgeShown ? 1 : 0
        scale: look.badgeShown ? 1 : ProjectAvatarLooks.badgeHiddenScale

        Behavior on opacity {
            NumberAnimation {
                duration: ProjectAvatarLooks.badgeMotion.duration
                easing: ProjectAvatarLooks.badgeMotion.easing
            }
        }
        Behavior on scale {
            NumberAnimation {
                duration: ProjectAvatarLooks.badgeMotion.duration
                easing: ProjectAvatarLooks.badgeMotion.easing
            }
        }

        SoftShadow {
            anchors.fill: parent
            radius: width / 2
            blur: ProjectAvatarLooks.badgeShadowBlur
            offsetY: ProjectAvatarLooks.badgeShadowY
            color: ProjectAvatarLooks.badgeShadow
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: ProjectAvatarLooks.badgeFill
        }
        Symbol {
            anchors.centerIn: parent
            name: ProjectAvatarLooks.badgeSymbol
            size: look.badgeSymbolSize
            color: ProjectAvatarLooks.badgeInk
        }
    }

    FocusableButton {
        id: button
        objectName: "avatarButton"
        anchors.fill: parent
        visible: root.editable
        enabled: visible
        hoverEnabled: visible && !root.Environment.isStaticRender
        Accessible.name: look.accessibleName
        ToolTip.delay: ProjectAvatarLooks.tooltipDelay
        ToolTip.visible: HoverMoves.pointed
        ToolTip.text: ProjectAvatarLooks.editHelp
        onClicked: root.edit()
    }

    LiveFileDrop {
        id: dropTarget
        objectName: "avatarDrop"
        anchors.fill: parent
        enabled: root.takesDrops && !root.Environment.isStaticRender
        perform: function(urls) {
            const first = urls[0]
            Qt.callLater(() => root.drop(first))
            return true
        }
    }
}
