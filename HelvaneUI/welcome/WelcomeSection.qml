import QtQuick
import QtQuick.Layouts
import HelvaneUI

// A page of the welcome panel under its title and subtitle: the content
// below them at the top of the page area, scrolling when it is taller.
ColumnLayout {
    id: root

    property MacWelcomeFrame frame
    property string title
    property string subtitle
    default property alias content: body.content

    spacing: 0

    Text {
        objectName: "sectionTitle"
        Layout.fillWidth: true
        text: root.title
        textFormat: Text.PlainText
        font.family: Fonts.family
        font.pixelSize: MacWelcomeLooks.titleFont
        font.weight: Font.DemiBold
        color: root.Environment.palette.primary
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Text {
        objectName: "sectionSubtitle"
        Layout.fillWidth: true
        Layout.topMargin: MacWelcomeLooks.subtitleTop
        text: root.subtitle
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.family: Fonts.family
        font.pixelSize: MacWelcomeLooks.subtitleFont
        color: root.Environment.palette.secondary
    }
    // The content keeps to the page area: taller than it (the code help
    // open beside a failure, say), it scrolls instead of running under
    // the footer.
    AdaptiveScroll {
        id: body
        objectName: "sectionScroll"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.topMargin: MacWelcomeLooks.contentTop
    }
}
