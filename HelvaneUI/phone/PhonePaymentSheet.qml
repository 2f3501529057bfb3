import QtQuick
import QtQuick.Layouts
import HelvaneUI

// The phone's sheet asking to approve a payment an agent wants to make:
// who is paid and how much, a note, the method and the budget, and two
// buttons that do nothing. A column of its own with no background (the
// presenting sheet gives it one): given more height than it needs, the
// buttons go to the bottom. `model` (a `PhonePaymentModel`, filled by the
// host) decides everything shown.
Item {
    id: root

    readonly property PhonePaymentModel model: PhonePaymentModel {
        objectName: "phonePaymentModel"
    }
    readonly property var look: PhoneMoreLooks.payment()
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
            Layout.fillWidth: true
            Text {
                objectName: "phonePaymentNeedsYou"
                textFormat: Text.PlainText
                text: root.texts.needsYou
                font.family: Fonts.family
                font.pixelSize: root.look.needsYouSize
                font.weight: Font.DemiBold
                color: Environment.palette.warning
            }
            Item {
                Layout.fillWidth: true
            }
            ProvenanceBadge {
                objectName: "phonePaymentBadge"
                provenance: root.model.provenance
                compact: true
            }
        }

        Rectangle {
            objectName: "phonePaymentTile"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: root.look.tileTop
            Layout.preferredWidth: root.look.tileFrame
            Layout.preferredHeight: root.look.tileFrame
            radius: root.look.tileRadius
            color: root.look.tileFill
            BrandLogo {
                objectName: "phonePaymentMark"
                anchors.centerIn: parent
                markId: root.model.mark
                size: root.look.tileLogo
            }
        }

        Text {
            objectName: "phonePaymentMerchant"
            Layout.fillWidth: true
            Layout.topMargin: root.look.merchantTop
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: root.model.merchant
            font.family: Fonts.family
            font.pixelSize: root.look.merchantSize
            font.weight: Font.DemiBold
            color: Environment.palette.primary
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "phonePaymentAmount"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: root.model.amount
            font.family: Fonts.tabularFamily
            font.pixelSize: root.look.amountSize
            font.weight: Font.Bold
            color: Environment.palette.primary
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "phonePaymentNote"
            Layout.fillWidth: true
            Layout.topMargin: root.look.noteTop
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: root.model.note
            font.family: Fonts.family
            font.pixelSize: root.look.noteSize
            color: Environment.palette.secondary
            wrapMode: Text.Wrap
        }

        Rectangle {
            objectName: "phonePaymentCard"
            Layout.fillWidth: true
            Layout.topMargin: root.look.cardTop
            Layout.preferredHeight: details.implicitHeight
            radius: root.look.cardRadius
            color: root.look.cardFill

            Column {
                id: details
                width: parent.width
                PhoneRow {
                    objectName: "phonePaymentMethod"
                    icon: RowIcons.symbol("creditcard")
                    title: root.texts.payWith
                    separator: true
                    // Qt 6.4's linter does not see the ids of the enclosing
                    // file inside an inline delegate; they resolve at run time.
                    // qmllint disable unqualified
                    trailing: Component {
                        Text {
                            textFormat: Text.PlainText
                            text: root.model.method
                            font.family: Fonts.family
                            font.pixelSize: root.look.detailSize
                            color: Environment.palette.secondary
                        }
                    }
                }
                PhoneRow {
                    objectName: "phonePaymentBudget"
                    icon: RowIcons.symbol("chart.pie")
                    title: root.texts.budget
                    // qmllint disable unqualified
                    trailing: Component {
                        Text {
                            textFormat: Text.PlainText
                            text: root.texts.projectBudget
                            font.family: Fonts.family
                            font.pixelSize: root.look.detailSize
                            color: Environment.palette.secondary
                        }
                    }
                }
            }
        }

        Item {
            objectName: "phonePaymentSpacer"
            Layout.fillHeight: true
            Layout.minimumHeight: root.look.leastSpacer
            Layout.preferredHeight: root.look.leastSpacer
        }

        StyledButton {
            objectName: "phonePaymentConfirm"
            Layout.fillWidth: true
            buttonStyle: ButtonKinds.PhoneProminent
            symbol: "faceid"
            text: root.texts.confirm
        }
        StyledButton {
            objectName: "phonePaymentDecline"
            Layout.fillWidth: true
            Layout.topMargin: root.look.declineTop
            buttonStyle: ButtonKinds.PhoneSecondary
            text: root.texts.notNow
        }
    }
}
