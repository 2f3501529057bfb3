import QtQuick
import QtQuick.Controls
import HelvaneUI

// One row of work on the open work bubble: its icon, title and amount, a
// progress bar when it has a progress, and its stage and age with Stop for
// running work that can be stopped and the button that puts it away.
Item {
    id: root

    // An entry of WorkBubbleModel.entries of the kind "card".
    property var card: ({})

    signal stop(string id)
    signal putAway(string id)

    objectName: "workCard"
    implicitHeight: lines.implicitHeight + 12

    Rectangle {
        anchors.fill: parent
        radius: 9
        color: WorkBubbleLooks.cardFill
    }

    Column {
        id: lines
        x: 7
        y: 6
        width: root.width - 14
        spacing: 3

        Item {
            width: lines.width
            height: Math.max(13, cardTitle.implicitHeight)

            Item {
                id: icon
                objectName: "workCardIcon"
                anchors.verticalCenter: parent.verticalCenter
                width: 13
                height: 13
                Symbol {
                    anchors.centerIn: parent
                    visible: (root.card.symbol ?? "").length > 0
                    name: visible ? root.card.symbol : "checkmark"
                    size: root.card.symbolSize ?? 12
                    color: DeckLooks.tone(root.card.iconTone ?? "", WorkBubbleLooks.palette)
                }
                BrandLogo {
                    anchors.centerIn: parent
                    visible: (root.card.provider ?? "").length > 0
                    markId: visible ? root.card.provider : "claude"
                    size: 13
                }
                PulseDot {
                    objectName: "workCardPulse"
                    anchors.centerIn: parent
                    visible: root.card.pulse ?? false
                    color: WorkBubbleLooks.palette.success
                }
            }
            Text {
                id: cardTitle
                anchors.left: icon.right
                anchors.leftMargin: 5
                anchors.right: amount.left
                anchors.rightMargin: amount.visible ? 5 + 2 : 0
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: root.card.title ?? ""
                font: WorkBubbleLooks.cardTitleFont
                color: WorkBubbleLooks.palette.primary
            }
            Text {
                id: amount
                objectName: "workCardAmount"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: root.card.hasProgress ?? false
                width: visible ? implicitWidth : 0
                textFormat: Text.PlainText
                text: root.card.amount ?? ""
                font: WorkBubbleLooks.amountFont
                color: WorkBubbleLooks.palette.secondary
            }
        }

        Item {
            objectName: "workCardBar"
            visible: root.card.hasProgress ?? false
            width: lines.width
            height: 3
            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: WorkBubbleLooks.barTrack
            }
            Rectangle {
                objectName: "workCardBarFill"
                width: Math.max((root.card.fraction ?? 0) * parent.width, 3)
                height: parent.height
                radius: height / 2
                color: DeckLooks.tone(root.card.barTone ?? "", WorkBubbleLooks.palette)
            }
        }

        Item {
            width: lines.width
            height: Math.max(14, status.implicitHeight)

            Text {
                id: status
                objectName: "workCardStatus"
                anchors.left: parent.left
                anchors.right: buttons.left
                anchors.rightMargin: buttons.width > 0 ? 5 : 0
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: root.card.status ?? ""
                font: WorkBubbleLooks.statusFont
                color: WorkBubbleLooks.palette.muted

                HoverHandler {
                    id: statusPointer
                    enabled: !root.Environment.isStaticRender
                }
                ToolTip.delay: WorkBubbleLooks.tooltipDelay
                ToolTip.visible: statusPointer.HoverMoves.pointed && (root.card.statusHelp ?? "").length > 0
                ToolTip.text: root.card.statusHelp ?? ""
            }
            Row {
                id: buttons
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 5

                FocusableButton {
                    objectName: "workCardStop"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.card.showsStop ?? false
                    implicitWidth: contentItem.implicitWidth
                    implicitHeight: contentItem.implicitHeight
                    Accessible.name: WorkBubbleLooks.stopLabel
                    onClicked: root.stop(root.card.id)
                    contentItem: Text {
                        textFormat: Text.PlainText
                        text: WorkBubbleLooks.stopLabel
                        font: WorkBubbleLooks.stopFont
                        color: WorkBubbleLooks.palette.warning
                    }
                }
                FocusableButton {
                    id: putAway
                    ringRadius: width / 2
                    objectName: "workCardPutAway"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.card.showsPutAway ?? false
                    implicitWidth: 14
                    implicitHeight: 14
                    Accessible.name: WorkBubbleLooks.putAwayHelp
                    ToolTip.delay: WorkBubbleLooks.tooltipDelay
                    ToolTip.visible: HoverMoves.pointed
                    ToolTip.text: WorkBubbleLooks.putAwayHelp
                    onClicked: root.putAway(root.card.id)
                    background: Rectangle {
                        radius: width / 2
                        color: WorkBubbleLooks.putAwayFill
                    }
                    contentItem: Item {
                        Symbol {
                            anchors.centerIn: parent
                            name: WorkBubbleLooks.closeSymbol
                            size: 7.5
                            color: WorkBubbleLooks.palette.muted
                        }
                    }
                }
            }
        }
    }
}
