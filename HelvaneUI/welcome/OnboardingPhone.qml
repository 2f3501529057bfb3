import QtQuick
import QtQuick.Layouts
import HelvaneUI

// The onboarding's phone page: the pairing as the host reports it (why it
// cannot start, the offer's QR code with its code and expiry, the phrase to
// compare, the paired phone, or why it failed) and the one button that goes
// on with or without a phone. A waiting pairing offers no confirm action:
// the host moves it on.
ColumnLayout {
    id: root

    property OnboardingViewModel viewModel: OnboardingViewModel {}
    readonly property var page: viewModel.phonePage

    spacing: 10

    OnboardingHeading {
        Layout.fillWidth: true
        title: root.page.title
        subtitle: root.page.subtitle
    }
    Rectangle {
        objectName: "pairingCard"
        Layout.fillWidth: true
        implicitHeight: card.implicitHeight + 32
        radius: 16
        color: OnboardingLooks.cardFill

        ColumnLayout {
            id: card
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 16
            spacing: 8

            Text {
                objectName: "pairingMessage"
                Layout.fillWidth: true
                visible: root.page.card === OnboardingViewModel.Message || root.page.card === OnboardingViewModel.Paired
                horizontalAlignment: Text.AlignHCenter
                text: root.page.text ?? ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: root.page.card === OnboardingViewModel.Paired ? Fonts.body : Fonts.meta
                color: root.page.textColour ?? root.Environment.palette.secondary
            }
            QRCodeView {
                objectName: "pairingQR"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 120
                Layout.preferredHeight: 120
                visible: root.page.card === OnboardingViewModel.Offer
                payload: root.page.payload ?? ""
            }
            Text {
                objectName: "pairingCode"
                Layout.alignment: Qt.AlignHCenter
                visible: root.page.card === OnboardingViewModel.Offer
                text: root.page.codeLine ?? ""
                textFormat: Text.PlainText
                font: Fonts.mono
                color: root.Environment.palette.secondary
            }
            Text {
                objectName: "pairingConfirm"
                Layout.alignment: Qt.AlignHCenter
                visible: root.page.card === OnboardingViewModel.Confirmation
                text: root.page.confirm ?? ""
                textFormat: Text.PlainText
                font: Fonts.bodyEmphasis
                color: root.Environment.palette.primary
            }
            Text {
                objectName: "pairingPhrase"
                Layout.alignment: Qt.AlignHCenter
                visible: root.page.card === OnboardingViewModel.Confirmation
                text: root.page.phrase ?? ""
                textFormat: Text.PlainText
                font: Fonts.mono
                color: root.Environment.palette.primary
            }
            Text {
                objectName: "pairingHint"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                visible: root.page.card === OnboardingViewModel.Offer
                         || root.page.card === OnboardingViewModel.Confirmation
                text: root.page.hint ?? ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: Fonts.meta
                color: root.page.card === OnboardingViewModel.Offer ? root.Environment.palette.muted
                                                                    : root.Environment.palette.secondary
            }
        }
    }
    StyledButton {
        objectName: "phoneButton"
        buttonStyle: ButtonKinds.Primary
        text: root.page.button
        Accessible.name: text
        onClicked: root.viewModel.phoneButton()
    }
}
