import QtQuick
import QtQuick.Layouts
import HelvaneUI

// The onboarding's capabilities: one row per permission with its state or
// the chip that asks the host for it, then Continue and Set up later.
ColumnLayout {
    id: root

    property OnboardingViewModel viewModel: OnboardingViewModel {}
    readonly property var page: viewModel.capabilitiesPage

    spacing: 0

    OnboardingHeading {
        Layout.fillWidth: true
        title: root.page.title
        subtitle: root.page.subtitle
    }
    // Qt 6.4's linter does not see the file's ids inside a delegate.
    // qmllint disable unqualified
    Repeater {
        model: root.page.rows
        Item {
            id: row
            required property var modelData
            objectName: "capabilityRow:" + modelData.id
            Layout.fillWidth: true
            implicitHeight: line.implicitHeight + 30
            Accessible.role: Accessible.StaticText
            Accessible.name: modelData.title + ", " + modelData.detail + ", " + modelData.control

            RowLayout {
                id: line
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4
                    Text {
                        text: row.modelData.title
                        textFormat: Text.PlainText
                        font: Fonts.body
                        color: root.Environment.palette.primary
                    }
                    Text {
                        Layout.fillWidth: true
                        text: row.modelData.detail
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: Fonts.meta
                        color: root.Environment.palette.secondary
                    }
                }
                StyledButton {
                    objectName: "capabilityButton:" + row.modelData.id
                    visible: row.modelData.button
                    buttonStyle: ButtonKinds.Chip
                    text: row.modelData.control
                    Accessible.name: text
                    onClicked: root.viewModel.requestPermission(row.modelData.id)
                }
                Text {
                    visible: !row.modelData.button
                    text: row.modelData.control
                    textFormat: Text.PlainText
                    font: Fonts.meta
                    color: row.modelData.controlColour
                }
            }
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 1
                color: OnboardingLooks.divider
            }
        }
    }
    StyledButton {
        objectName: "capabilitiesContinue"
        Layout.topMargin: 12
        buttonStyle: ButtonKinds.Primary
        text: root.page.continueTitle
        Accessible.name: text
        onClicked: root.viewModel.next()
    }
    StyledButton {
        objectName: "capabilitiesLater"
        buttonStyle: ButtonKinds.Ghost
        text: root.page.laterTitle
        Accessible.name: text
        onClicked: root.viewModel.next()
    }
}
