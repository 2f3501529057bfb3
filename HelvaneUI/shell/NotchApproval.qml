import QtQuick
import QtQuick.Layouts
import HelvaneUI

// The plan waiting for approval: "Needs you · plan", the plan's summary and
// cost note, "Review" and "Approve plan" (or "Approved" once it is); or
// "Nothing waiting." when there is no plan.
Item {
    id: root

    property NotchContentModel model: NotchContentModel {}
    readonly property var look: model.look

    objectName: "notchApproval"
    implicitWidth: look.width
    implicitHeight: column.implicitHeight + 12

    ColumnLayout {
        id: column
        x: 16
        width: parent.width - 32
        spacing: 7

        RowLayout {
            Layout.topMargin: 30
            spacing: 6
            AssistantMark {
                size: 14
                activity: "attention"
            }
            Text {
                text: NotchLooks.texts.needsYouPlan
                textFormat: Text.PlainText
                font: NotchLooks.fonts.planTitle
                color: root.Environment.palette.warning
            }
        }
        Text {
            objectName: "approvalSummary"
            visible: root.look.hasPlan
            Layout.fillWidth: true
            text: root.look.planSummary
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            maximumLineCount: 2
            font: NotchLooks.fonts.summary
            color: root.Environment.palette.primary
        }
        Text {
            objectName: "approvalCostNote"
            visible: root.look.hasPlan
            Layout.fillWidth: true
            text: root.look.planCostNote
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: NotchLooks.fonts.note
            color: root.Environment.palette.secondary
        }
        ApprovalRow {
            visible: root.look.hasPlan
            Layout.fillWidth: true
            approved: root.look.planApproved
            review: true
            onReviewed: root.model.reviewPlan()
            onApproving: root.model.approvePlan(root.look.planId, root.look.planRevision)
        }
        Text {
            objectName: "nothingWaiting"
            visible: !root.look.hasPlan
            text: NotchLooks.texts.nothingWaiting
            textFormat: Text.PlainText
            font: NotchLooks.fonts.summary
            color: root.Environment.palette.secondary
        }
    }
}
