import QtQuick
import QtQuick.Layouts
import HelvaneUI

// The first page of the welcome panel: the hello lettering, the brand with
// its sweeping light band (still under reduce motion), and the notch
// introduction.
ColumnLayout {
    id: root

    property MacWelcomeFrame frame
    property string title
    property string subtitle

    spacing: 0

    HelloLettering {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: MacWelcomeLooks.letteringTop
        Layout.preferredWidth: MacWelcomeLooks.letteringWidth
        Layout.preferredHeight: MacWelcomeLooks.letteringWidth * implicitHeight / implicitWidth
        replayToken: 0
    }
    ShimmerTitle {
        objectName: "welcomeTitle"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: MacWelcomeLooks.titleTop
        text: root.frame ? root.frame.brand : ""
        paused: root.Environment.reduceMotion || root.Environment.isStaticRender
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    NotchIntroduction {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: MacWelcomeLooks.introductionTop
        openShortcut: root.frame ? root.frame.openShortcut : ""
    }
    Item {
        Layout.fillHeight: true
    }
}
