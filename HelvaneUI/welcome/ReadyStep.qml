import QtQuick
import QtQuick.Layouts
import HelvaneUI

// The closing page: a small notch with the default tool's mark and
// "Ready", "You're all set", and where the notch lives or that the AI will
// greet the user there.
ColumnLayout {
    id: root

    property MacWelcomeFrame frame
    property string title
    property string subtitle

    spacing: 0

    ReadyStepModel {
        id: step
        frame: root.frame
    }

    Item {
        objectName: "readyNotch"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: MacWelcomeLooks.readyTop
        implicitWidth: MacWelcomeLooks.readyNotchSize.width
        implicitHeight: MacWelcomeLooks.readyNotchSize.height

        ShellShape {
            anchors.fill: parent
            shoulder: 0
            corner: MacWelcomeLooks.readyNotchCorner
            fillColor: MacWelcomeLooks.notchColour
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: MacWelcomeLooks.readyNotchPadding
            anchors.rightMargin: MacWelcomeLooks.readyNotchPadding
            spacing: MacWelcomeLooks.readyNotchSpacing
            BrandLogo {
                objectName: "readyMark"
                Layout.alignment: Qt.AlignVCenter
                markId: step.mark
                size: MacWelcomeLooks.readyMarkSize
            }
            Item {
                Layout.fillWidth: true
            }
            Text {
                Layout.alignment: Qt.AlignVCenter
                text: step.notchLabel
                textFormat: Text.PlainText
                font.family: Fonts.family
                font.pixelSize: MacWelcomeLooks.readyLabelFont
                font.weight: Font.Medium
                color: MacWelcomeLooks.readyLabelColour
            }
        }
    }
    Text {
        objectName: "readyTitle"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: MacWelcomeLooks.allSetTop
        text: step.title
        textFormat: Text.PlainText
        font.family: Fonts.family
        font.pixelSize: MacWelcomeLooks.titleFont
        font.weight: Font.DemiBold
        color: root.Environment.palette.primary
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Text {
        objectName: "readyLine"
        Layout.fillWidth: true
        Layout.topMargin: MacWelcomeLooks.readyLineTop
        horizontalAlignment: Text.AlignHCenter
        text: step.line
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.family: Fonts.family
        font.pixelSize: MacWelcomeLooks.readyLineFont
        color: root.Environment.palette.secondary
    }
    Item {
        Layout.fillHeight: true
    }
}
