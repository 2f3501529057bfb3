import QtQuick
import QtQuick.Layouts
import HelvaneUI

// A page of the welcome panel under its title and subtitle: the content
// below them, and the column kept at the top of the page area.
ColumnLayout {
    id: root

    property MacWelcomeFrame frame
    property string title
    property string subtitle
    default property alias content: body.data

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
    Item {
        id: body
        Layout.fillWidth: true
        Layout.topMargin: MacWelcomeLooks.contentTop
        implicitHeight: childrenRect.height
    }
    Item {
        Layout.fillHeight: true
    }
}
