import QtQuick
import QtQuick.Layouts
import HelvaneUI

// The onboarding's sign-in page: the greeting, Apple, Google (both closed
// while a browser sign-in runs) and the local choice, and the status line.
ColumnLayout {
    id: root

    property OnboardingViewModel viewModel: OnboardingViewModel {}
    readonly property var page: viewModel.signInPage

    spacing: 12

    ColumnLayout {
        Layout.fillWidth: true
        Layout.topMargin: 32
        Layout.bottomMargin: 15
        spacing: 10
        Symbol {
            Layout.alignment: Qt.AlignHCenter
            name: "laptopcomputer"
            size: 64
            color: OnboardingLooks.laptopColour
            Accessible.ignored: true
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: root.page.title
            textFormat: Text.PlainText
            font.family: Fonts.family
            font.pixelSize: 30
            font.weight: Font.DemiBold
            color: root.Environment.palette.primary
        }
        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: root.page.subtitle
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Fonts.body
            color: OnboardingLooks.subtitleColour
        }
    }
    StyledButton {
        objectName: "signInApple"
        buttonStyle: ButtonKinds.Primary
        symbol: "apple.logo"
        text: root.page.apple
        enabled: root.page.accountsEnabled
        Accessible.name: text
        onClicked: root.viewModel.signIn(0)
    }
    StyledButton {
        objectName: "signInGoogle"
        buttonStyle: ButtonKinds.Secondary
        text: root.page.google
        enabled: root.page.accountsEnabled
        Accessible.name: text
        onClicked: root.viewModel.signIn(1)
    }
    StyledButton {
        objectName: "signInLocal"
        buttonStyle: ButtonKinds.Ghost
        text: root.page.local
        Accessible.name: text
        onClicked: root.viewModel.signIn(2)
    }
    RowLayout {
        objectName: "signInStatus"
        Layout.alignment: Qt.AlignHCenter
        visible: root.page.status !== OnboardingViewModel.None
        Spinner {
            visible: root.page.status === OnboardingViewModel.Waiting
        }
        Text {
            Layout.maximumWidth: root.width
            text: root.page.statusText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Fonts.meta
            color: root.page.statusColour
        }
    }
}
