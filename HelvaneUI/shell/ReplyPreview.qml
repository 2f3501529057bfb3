import QtQuick
import QtQuick.Layouts
import HelvaneUI

// What the user's AI has for them now, on the lit surface: the plan waiting
// for approval with its lanes (the full form) and "Approve plan"; else the
// latest reply; else the last attention preview; else "Nothing new.".
LitSurface {
    id: root

    property ReplyPreviewModel model
    readonly property var frame: model ? model.frame : ({})
    readonly property int content: model ? model.content : ReplyPreviewModel.Nothing

    objectName: "replyPreview"
    radius: frame.radius ?? 18
    strength: 1
    implicitWidth: 300
    implicitHeight: column.implicitHeight + 2 * (frame.padding ?? 15)
    Accessible.role: Accessible.Grouping

    ColumnLayout {
        id: column
        x: root.frame.padding ?? 15
        y: x
        width: root.width - 2 * x
        spacing: root.frame.spacing ?? 10

        // The plan.
        RowLayout {
            visible: root.content === ReplyPreviewModel.Plan
            Layout.fillWidth: true
            spacing: 6
            Symbol {
                name: "calendar"
                size: NotchLooks.fonts.calendar.pixelSize
                color: root.Environment.palette.secondary
            }
            Text {
                objectName: "planHeader"
                Layout.fillWidth: true
                text: root.model ? root.model.planHeader : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font: NotchLooks.fonts.previewHeader
                color: root.Environment.palette.secondary
            }
            StatusPill {
                objectName: "planNeedsYou"
                visible: root.model ? !root.model.approved : false
                text: NotchLooks.texts.needsYou
                symbol: "hand.raised.fill"
                color: root.Environment.palette.warning
            }
        }
        Text {
            objectName: "planSummary"
            visible: root.content === ReplyPreviewModel.Plan
            Layout.fillWidth: true
            text: root.model ? root.model.planSummary : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            maximumLineCount: root.frame.summaryLines ?? 3
            font: root.frame.summaryFont ?? NotchLooks.fonts.previewText
            color: root.Environment.palette.primary
        }
        Column {
            objectName: "planLanes"
            visible: root.content === ReplyPreviewModel.Plan && root.model && !root.model.compact
            Layout.fillWidth: true
            Layout.topMargin: 2
            Repeater {
                model: root.model ? root.model.lanes : []
                // qmllint disable unqualified
                ReplyLane {
                    required property var modelData
                    width: parent.width
                    lane: modelData
                }
                // qmllint enable unqualified
            }
        }
        ApprovalRow {
            visible: root.content === ReplyPreviewModel.Plan
            Layout.fillWidth: true
            Layout.topMargin: root.frame.approvalTop ?? 2
            approved: root.model ? root.model.approved : false
            note: root.model ? root.model.costNote : ""
            approvedSymbol: "checkmark.circle.fill"
            onApproving: root.model.approveShown()
        }

        // The latest reply.
        RowLayout {
            visible: root.content === ReplyPreviewModel.Reply
            Layout.fillWidth: true
            spacing: 6
            AssistantMark {
                size: 13
                activity: "idle"
            }
            Text {
                objectName: "replyHeader"
                Layout.fillWidth: true
                text: root.model ? root.model.replyHeader : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font: NotchLooks.fonts.replyHeader
                color: root.Environment.palette.secondary
            }
        }
        // The reply's text, the preview, or "Nothing new.".
        Text {
            objectName: "previewText"
            visible: root.content !== ReplyPreviewModel.Plan
            Layout.fillWidth: true
            text: root.model ? root.model.text : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            maximumLineCount: root.frame.textLines ?? 3
            font: NotchLooks.fonts.previewText
            color: root.content === ReplyPreviewModel.Nothing ? root.Environment.palette.secondary
                                                              : root.Environment.palette.primary
        }
    }
}
