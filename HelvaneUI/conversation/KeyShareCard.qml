import QtQuick
import QtQuick.Controls
import HelvaneUI

// Another member's AI asking for one of the user's stored keys: who asks,
// for what and why, a chip for each key that could answer, and Decline or
// Give with the picked key's name. The card rises into place as it enters.
Item {
    id: root

    property KeyShareCardModel model: KeyShareCardModel {}
    readonly property real padding: model.padding
    readonly property real topGap: model.topGap

    implicitWidth: model.preferredWidth
    implicitHeight: card.height + topGap

    Component.onCompleted: {
        if (!Environment.isStaticRender && model.enterMotion.animated) {
            enter.start()
        }
    }

    ParallelAnimation {
        id: enter
        NumberAnimation {
            target: card
            property: "opacity"
            from: 0
            to: 1
            duration: root.model.enterMotion.duration
            easing: root.model.enterMotion.easing
        }
        NumberAnimation {
            target: card
            property: "rise"
            from: root.model.enterRise
            to: 0
            duration: root.model.enterMotion.duration
            easing: root.model.enterMotion.easing
        }
    }

    Rectangle {
        id: card
        objectName: "keyShareCard"
        property real rise: 0
        y: root.topGap + rise
        width: root.width
        height: column.implicitHeight + 2 * root.padding
        radius: root.model.radius
        color: root.model.fill
        border.width: root.model.borderWidth
        border.color: root.model.border

        Column {
            id: column
            x: root.padding
            y: root.padding
            width: Math.max(0, card.width - 2 * root.padding)
            spacing: root.model.spacing

            Row {
                width: parent.width
                spacing: root.model.headerSpacing
                Symbol {
                    id: mark
                    anchors.verticalCenter: parent.verticalCenter
                    name: root.model.symbol
                    size: root.model.symbolSize
                    color: root.model.accent
                }
                Text {
                    objectName: "keyShareTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(0, parent.width - mark.width - root.model.headerSpacing)
                    textFormat: Text.PlainText
                    text: root.model.title
                    font: root.model.titleFont
                    color: root.Environment.palette.primary
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }

            Text {
                objectName: "keyShareReason"
                width: parent.width
                textFormat: Text.PlainText
                text: root.model.reason
                font: root.model.reasonFont
                color: root.Environment.palette.secondary
                wrapMode: Text.Wrap
            }

            // The chips wrap onto more lines when the card is narrow.
            Flow {
                objectName: "keyShareKeys"
                visible: root.model.chipNames.length > 0
                width: parent.width
                spacing: root.model.keysSpacing
                FontMetrics {
                    id: chipMetrics
                    font: root.model.chipFont
                }
                Text {
                    height: chipMetrics.height + 2 * root.model.chipPadY
                    verticalAlignment: Text.AlignVCenter
                    textFormat: Text.PlainText
                    text: root.model.keysLabel
                    font: root.model.labelFont
                    color: root.Environment.palette.muted
                }
                Repeater {
                    model: root.model.chipNames
                    // Qt 6.4's linter does not see the ids of the enclosing file inside an
                    // inline delegate; they resolve at run time.
                    // qmllint disable unqualified
                    FocusableButton {
                        id: chip
                        required property int index
                        required property string modelData
                        readonly property bool selected: index === root.model.selectedChip
                        readonly property color ink: selected ? root.model.selectedInk
                                                              : root.Environment.palette.primary
                        ringRadius: height / 2
                        objectName: "keyChip"
                        hoverEnabled: !root.Environment.isStaticRender
                        leftPadding: root.model.chipPadX
                        rightPadding: root.model.chipPadX
                        topPadding: root.model.chipPadY
                        bottomPadding: root.model.chipPadY
                        implicitWidth: implicitContentWidth + leftPadding + rightPadding
                        implicitHeight: implicitContentHeight + topPadding + bottomPadding
                        text: modelData
                        Accessible.role: Accessible.Button
                        Accessible.name: modelData
                        Accessible.checked: selected
                        ToolTip.visible: HoverMoves.pointed
                        ToolTip.text: root.model.chipTooltips[index] ?? ""
                        onClicked: root.model.pick(modelData)

                        contentItem: Row {
                            spacing: root.model.chipSpacing
                            Symbol {
                                anchors.verticalCenter: parent.verticalCenter
                                visible: chip.selected
                                name: root.model.checkSymbol
                                size: root.model.checkSize
                                color: chip.ink
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                textFormat: Text.PlainText
                                text: chip.modelData
                                font: root.model.chipFont
                                color: chip.ink
                            }
                        }
                        background: Rectangle {
                            radius: height / 2
                            color: chip.selected ? root.model.accent : root.model.chipFill
                        }
                    }
                }
            }

            Text {
                objectName: "keyShareNoKeys"
                visible: root.model.noKeys.length > 0
                width: parent.width
                textFormat: Text.PlainText
                text: root.model.noKeys
                font: root.model.labelFont
                color: root.Environment.palette.muted
                wrapMode: Text.Wrap
            }

            Text {
                objectName: "keyShareFootnote"
                width: parent.width
                textFormat: Text.PlainText
                text: root.model.footnote
                font: root.model.footnoteFont
                color: root.Environment.palette.muted
                wrapMode: Text.Wrap
            }

            Item {
                width: parent.width
                height: Math.max(decline.implicitHeight, give.implicitHeight)

                Text {
                    id: decline
                    objectName: "keyShareDecline"
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: root.model.declineTitle
                    font: root.model.declineFont
                    color: root.Environment.palette.secondary
                    Accessible.role: Accessible.Button
                    Accessible.name: text
                    Accessible.onPressAction: root.model.decline()
                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.model.decline()
                    }
                }
                StyledButton {
                    id: give
                    objectName: "keyShareGive"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    buttonStyle: ButtonKinds.ProminentChip
                    text: root.model.giveTitle
                    enabled: root.model.canGive
                    onClicked: root.model.give()
                }
            }
        }
    }
}
