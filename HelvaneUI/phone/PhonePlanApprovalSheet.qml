pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import HelvaneUI

// The phone's sheet for approving the plan the user's AI proposes: "Needs
// you", the plan's summary, cost note and steps with the AI doing each,
// and "Approve plan" with "Review details", which give way to "Plan
// approved" on the approval spring once the store holds the plan approved.
// With no plan only "Needs you" shows. A column of its own with no
// background (the presenting sheet gives it one): given more height than
// it needs, the decision goes to the bottom. `model` (a
// `PhonePlanSheetModel` the host gives the store) decides what is shown
// and does what the buttons ask.
Item {
    id: root

    readonly property PhonePlanSheetModel model: PhonePlanSheetModel {
        objectName: "phonePlanSheetModel"
    }
    readonly property var look: PhoneScreenLooks.planSheet()
    readonly property var texts: model.texts

    implicitWidth: PhoneTokens.size.width
    implicitHeight: column.implicitHeight + look.paddingTop + look.paddingBottom

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.leftMargin: root.look.paddingH
        anchors.rightMargin: root.look.paddingH
        anchors.topMargin: root.look.paddingTop
        anchors.bottomMargin: root.look.paddingBottom
        spacing: 0

        RowLayout {
            objectName: "phonePlanNeedsYou"
            spacing: root.look.needsYouSpacing
            Symbol {
                name: "hand.raised.fill"
                size: root.look.needsYouSize
                color: Environment.palette.warning
            }
            Text {
                textFormat: Text.PlainText
                text: root.texts.needsYou
                font.family: Fonts.family
                font.pixelSize: root.look.needsYouSize
                font.weight: Font.DemiBold
                color: Environment.palette.warning
            }
        }

        ColumnLayout {
            objectName: "phonePlanBlock"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.model.hasPlan
            spacing: 0

            Text {
                objectName: "phonePlanSummary"
                Layout.fillWidth: true
                Layout.topMargin: root.look.summaryTop
                textFormat: Text.PlainText
                text: root.model.summary
                font.family: Fonts.family
                font.pixelSize: root.look.summarySize
                font.weight: Font.Bold
                color: Environment.palette.primary
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "phonePlanCost"
                Layout.fillWidth: true
                Layout.topMargin: root.look.costTop
                textFormat: Text.PlainText
                text: root.model.costNote
                font.family: Fonts.family
                font.pixelSize: root.look.costSize
                color: Environment.palette.secondary
                wrapMode: Text.Wrap
            }

            Rectangle {
                objectName: "phonePlanSteps"
                Layout.fillWidth: true
                Layout.topMargin: root.look.stepsTop
                Layout.preferredHeight: steps.implicitHeight
                visible: root.model.rows.length > 0
                radius: root.look.stepsRadius
                color: root.look.stepsFill

                Column {
                    id: steps
                    width: parent.width
                    Repeater {
                        model: root.model.rows
                        PhoneRow {
                            required property var modelData
                            objectName: "phonePlanStepRow"
                            title: modelData.title
                            subtitle: modelData.subtitle
                            icon: RowIcons.provider(modelData.provider)
                            separator: modelData.separator
                            trailing: null
                        }
                    }
                }
            }

            Item {
                objectName: "phonePlanSpacer"
                Layout.fillHeight: true
                Layout.minimumHeight: root.look.leastSpacer
                Layout.preferredHeight: root.look.leastSpacer
            }

            // The decision: the two buttons until the plan is approved,
            // then the approved mark, crossing over on the approval spring.
            Item {
                objectName: "phonePlanDecision"
                Layout.fillWidth: true
                Layout.preferredHeight: root.model.approved ? approvedMark.implicitHeight : buttons.implicitHeight

                ColumnLayout {
                    id: buttons
                    width: parent.width
                    spacing: 0
                    opacity: root.model.approved ? 0 : 1
                    visible: opacity > 0
                    Behavior on opacity {
                        enabled: !root.Environment.isStaticRender
                        MotionAnimation { context: MotionContexts.Approval }
                    }

                    StyledButton {
                        objectName: "phonePlanApprove"
                        Layout.fillWidth: true
                        buttonStyle: ButtonKinds.PhoneProminent
                        text: root.texts.approve
                        enabled: !root.model.approved
                        onClicked: root.model.approve()
                    }
                    StyledButton {
                        objectName: "phonePlanReview"
                        Layout.fillWidth: true
                        Layout.topMargin: root.look.reviewTop
                        buttonStyle: ButtonKinds.PhoneSecondary
                        text: root.texts.review
                        enabled: !root.model.approved
                        onClicked: root.model.review()
                    }
                }

                Item {
                    id: approvedMark
                    objectName: "phonePlanApproved"
                    width: parent.width
                    implicitHeight: Math.max(root.look.approvedHeight, approvedLine.implicitHeight)
                    opacity: root.model.approved ? 1 : 0
                    visible: opacity > 0
                    Behavior on opacity {
                        enabled: !root.Environment.isStaticRender
                        MotionAnimation { context: MotionContexts.Approval }
                    }

                    Row {
                        id: approvedLine
                        anchors.centerIn: parent
                        spacing: root.look.needsYouSpacing
                        Symbol {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "checkmark.circle.fill"
                            size: root.look.approvedSize
                            color: Environment.palette.success
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            text: root.texts.approvedLabel
                            font.family: Fonts.family
                            font.pixelSize: root.look.approvedSize
                            font.weight: Font.DemiBold
                            color: Environment.palette.success
                        }
                    }
                }
            }
        }

        // Without a plan the "Needs you" line stands alone at the top.
        Item {
            Layout.fillHeight: true
            visible: !root.model.hasPlan
        }
    }
}
