import QtQuick
import HelvaneUI

// A batch of drafted messages: the batch and how many samples were
// reviewed, the samples as cards in a sideways row, and whether sending is
// authorised. A card's button calls the host's `toggleReviewed` with the
// draft's id, to mark or unmark it; it is drawn disabled when the host gives
// none. Reviewing sends nothing.
Item {
    id: root

    // A drafts payload.
    property resultpayload payload
    // The host's callbacks; only `toggleReviewed` is read.
    property resultactions actions
    readonly property var look: ResultViewLooks.drafts(payload, Environment.palette)

    implicitWidth: content.implicitWidth
    implicitHeight: content.implicitHeight

    Column {
        id: content
        width: root.width
        spacing: root.look.spacing

        Item {
            width: content.width
            height: Math.max(batch.height, reviewed.height)

            PlainText {
                id: batch
                objectName: "draftsBatch"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, parent.width - reviewed.width)
                text: root.look.batchLine
                font: root.look.batchFont
                color: root.look.primaryColor
            }
            PlainText {
                id: reviewed
                objectName: "draftsReviewed"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                wrapMode: Text.NoWrap
                text: root.look.reviewCount
                font: root.look.metaFont
                color: root.look.secondaryColor
            }
        }
        AdaptiveHScroll {
            objectName: "draftsRow"
            width: content.width

            // Qt 6.4's linter does not see the ids of the enclosing file inside an
            // inline delegate; they resolve at run time.
            // qmllint disable unqualified
            Repeater {
                model: root.look.cards

                Rectangle {
                    required property var modelData
                    objectName: "draftCard:" + modelData.id
                    width: root.look.cardWidth
                    height: root.look.cardHeight
                    radius: root.look.cardRadius
                    antialiasing: true
                    color: root.look.cardFill

                    Column {
                        id: card
                        x: root.look.cardInset
                        y: root.look.cardInset
                        width: parent.width - 2 * root.look.cardInset
                        height: parent.height - 2 * root.look.cardInset - button.height - root.look.buttonGap
                        spacing: root.look.cardSpacing
                        clip: true

                        PlainText {
                            width: card.width
                            wrapMode: Text.NoWrap
                            text: modelData.position
                            font: root.look.positionFont
                            color: root.look.mutedColor
                        }
                        PlainText {
                            width: card.width
                            text: modelData.recipient
                            font: root.look.recipientFont
                            color: root.look.primaryColor
                        }
                        PlainText {
                            width: card.width
                            text: modelData.subject
                            font: root.look.subjectFont
                            color: root.look.primaryColor
                        }
                        PlainText {
                            width: card.width
                            maximumLineCount: root.look.previewLines
                            text: modelData.preview
                            font: root.look.previewFont
                            color: root.look.secondaryColor
                        }
                    }
                    StyledButton {
                        id: button
                        objectName: "draftReview"
                        x: root.look.cardInset
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: root.look.cardInset
                        enabled: root.actions.canToggleReviewed
                        buttonStyle: ButtonKinds.Chip
                        text: modelData.buttonTitle
                        onClicked: root.actions.toggleReviewed(modelData.id)
                    }
                }
            }
        }
        PlainText {
            objectName: "draftsFooter"
            width: content.width
            text: root.look.footer
            font: root.look.footerFont
            color: root.look.mutedColor
        }
    }
}
