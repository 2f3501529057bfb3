import QtQuick
import QtQuick.Layouts
import HelvaneUI

// The onboarding's choice of the default AI: the detected tools as rows (a
// press hands the provider to the host, which marks the choice), the
// detection line, the note on paid usage and the button that goes on.
ColumnLayout {
    id: root

    property OnboardingViewModel viewModel: OnboardingViewModel {}
    readonly property var page: viewModel.choosePage

    spacing: 8

    OnboardingHeading {
        Layout.fillWidth: true
        title: root.page.title
        subtitle: root.page.subtitle
    }
    RowLayout {
        objectName: "chooseLoading"
        visible: root.page.loading
        Spinner {}
        Text {
            text: root.page.loadingText
            textFormat: Text.PlainText
            font: Fonts.meta
            color: root.Environment.palette.secondary
        }
    }
    Text {
        objectName: "chooseEmpty"
        Layout.fillWidth: true
        visible: text.length > 0
        text: root.page.emptyText
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Fonts.meta
        color: root.Environment.palette.secondary
    }
    // Qt 6.4's linter does not see the file's ids inside a delegate.
    // qmllint disable unqualified
    Repeater {
        model: root.page.rows
        FocusableButton {
            id: row
            required property var modelData
            ringRadius: 12
            objectName: "adapterRow:" + modelData.provider
            Layout.fillWidth: true
            enabled: modelData.enabled
            padding: 13
            implicitWidth: implicitContentWidth + leftPadding + rightPadding
            implicitHeight: implicitContentHeight + topPadding + bottomPadding
            Accessible.role: Accessible.Button
            Accessible.name: modelData.accessibleName
            Accessible.checkable: true
            Accessible.checked: modelData.selected
            onClicked: root.viewModel.selectPrimary(modelData.provider)

            background: Rectangle {
                radius: 12
                color: row.modelData.fill
                border.width: 1
                border.color: row.modelData.outline
            }
            contentItem: RowLayout {
                spacing: 12
                Text {
                    Layout.preferredWidth: 38
                    horizontalAlignment: Text.AlignHCenter
                    text: row.modelData.glyph
                    textFormat: Text.PlainText
                    font.family: Fonts.family
                    font.pixelSize: 26
                    color: row.modelData.accent
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 3
                    Text {
                        text: row.modelData.name
                        textFormat: Text.PlainText
                        font: Fonts.body
                        color: root.Environment.palette.primary
                    }
                    Text {
                        Layout.fillWidth: true
                        text: row.modelData.detail
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font: Fonts.meta
                        color: root.Environment.palette.secondary
                    }
                }
                Symbol {
                    name: row.modelData.mark
                    size: 14
                    color: row.modelData.markColour
                }
            }
        }
    }
    Text {
        Layout.fillWidth: true
        Layout.topMargin: 4
        text: root.page.note
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Fonts.meta
        color: root.Environment.palette.muted
    }
    StyledButton {
        objectName: "chooseContinue"
        buttonStyle: ButtonKinds.Primary
        text: root.page.continueTitle
        enabled: root.page.continueEnabled
        Accessible.name: text
        onClicked: root.viewModel.next()
    }
}
