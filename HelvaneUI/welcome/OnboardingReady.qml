import QtQuick
import QtQuick.Layouts
import HelvaneUI

// The onboarding's closing page: the default AI's mark, "You're ready.",
// what was set up, and the button that ends the onboarding.
ColumnLayout {
    id: root

    property OnboardingViewModel viewModel: OnboardingViewModel {}
    readonly property var page: viewModel.readyPage

    spacing: 10

    Text {
        objectName: "readyMark"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 32
        visible: root.page.hasMark
        text: root.page.glyph ?? ""
        textFormat: Text.PlainText
        font.family: Fonts.family
        font.pixelSize: 34
        color: root.page.accent ?? "transparent"
    }
    Text {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: root.page.hasMark ? 0 : 32
        text: root.page.title
        textFormat: Text.PlainText
        font.family: Fonts.family
        font.pixelSize: 30
        font.weight: Font.DemiBold
        color: root.Environment.palette.primary
    }
    Text {
        objectName: "readySummary"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: root.page.summary
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Fonts.meta
        color: root.Environment.palette.secondary
    }
    StyledButton {
        objectName: "readyButton"
        Layout.topMargin: 10
        buttonStyle: ButtonKinds.Primary
        text: root.page.button
        Accessible.name: text
        onClicked: root.viewModel.finish()
    }
}
