import QtQuick
import QtQuick.Layouts
import HelvaneUI

// The row that approves a plan: an optional "Review", the plan's cost note
// when given, and "Approve plan", which gives way to "Approved" on the
// approval motion once the store reports the plan approved.
RowLayout {
    id: root

    property bool approved: false
    property bool review: false
    property string note
    property string approvedSymbol: "checkmark"
    readonly property motion motion: MotionContexts.animation(MotionContexts.Approval, Environment.reduceMotion)
    readonly property bool animates: !Environment.isStaticRender

    signal reviewed()
    signal approving()

    spacing: 8

    StyledButton {
        objectName: "reviewPlan"
        visible: root.review
        buttonStyle: ButtonKinds.Chip
        text: NotchLooks.texts.review
        onClicked: root.reviewed()
    }
    Text {
        objectName: "planCostNote"
        visible: root.note.length > 0
        Layout.fillWidth: true
        text: root.note
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        font: NotchLooks.fonts.note
        color: root.Environment.palette.secondary
    }
    Item {
        visible: root.note.length === 0
        Layout.fillWidth: true
    }
    Item {
        implicitWidth: root.approved ? approvedLabel.implicitWidth : approve.implicitWidth
        implicitHeight: Math.max(approvedLabel.implicitHeight, approve.implicitHeight)

        StyledButton {
            id: approve
            objectName: "approvePlan"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: opacity > 0
            opacity: root.approved ? 0 : 1
            enabled: !root.approved
            buttonStyle: ButtonKinds.ProminentChip
            text: NotchLooks.texts.approvePlan
            onClicked: root.approving()
            Behavior on opacity {
                enabled: root.animates
                NumberAnimation { duration: root.motion.duration; easing: root.motion.easing }
            }
        }
        Row {
            id: approvedLabel
            objectName: "planApproved"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: opacity > 0
            opacity: root.approved ? 1 : 0
            spacing: 4
            Accessible.role: Accessible.StaticText
            Accessible.name: NotchLooks.texts.approved
            Behavior on opacity {
                enabled: root.animates
                NumberAnimation { duration: root.motion.duration; easing: root.motion.easing }
            }
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: root.approvedSymbol
                size: NotchLooks.fonts.approved.pixelSize
                color: root.Environment.palette.success
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: NotchLooks.texts.approved
                textFormat: Text.PlainText
                font: NotchLooks.fonts.approved
                color: root.Environment.palette.success
            }
        }
    }
}
