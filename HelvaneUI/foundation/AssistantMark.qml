import QtQuick
import HelvaneUI

// The mark of the user's own AI: its provider's logo (or the window's
// `Environment.masterProvider` when none is given) with a badge for what it
// is doing: a pulsing green dot while working, an amber dot when it needs
// the user.
Item {
    id: root

    property real size: 24
    property string activity: "idle"
    property string provider
    readonly property var look: IdentityLooks.assistantMark(size, activity, provider, Environment.masterProvider)

    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.Graphic
    Accessible.name: look.label

    BrandLogo {
        objectName: "assistantLogo"
        anchors.fill: parent
        markId: root.look.provider
        size: root.size
    }
    // Made only while there is a badge: a resting mark is its logo alone.
    Loader {
        active: root.look.showsBadge
        visible: active
        width: root.look.diameter
        height: root.look.diameter
        x: root.size - width + root.look.offsetX
        y: root.size - height + root.look.offsetY
        sourceComponent: badge
    }
    // Qt 6.4's linter does not see the ids of the enclosing file inside an
    // inline component; they resolve at run time.
    // qmllint disable unqualified
    Component {
        id: badge

        Item {
            objectName: "assistantBadge"

            LiveDot {
                visible: root.look.working
                active: root.look.working
                anchors.fill: parent
                size: root.look.diameter
                color: root.look.workingColor
            }
            Rectangle {
                visible: !root.look.working
                anchors.centerIn: parent
                width: root.look.diameter + root.look.outlineWidth
                height: width
                radius: width / 2
                color: root.look.outlineColor
                Rectangle {
                    anchors.centerIn: parent
                    width: root.look.diameter - root.look.outlineWidth
                    height: width
                    radius: width / 2
                    color: root.look.needsYouColor
                }
            }
        }
    }
    // qmllint enable unqualified
}
