import QtQuick
import QtQuick.Layouts
import HelvaneUI

// The title block an onboarding page begins with.
ColumnLayout {
    id: root

    property string title
    property string subtitle

    spacing: 10

    FontMetrics {
        id: bodyMetrics
        font: Fonts.body
    }

    Text {
        Layout.fillWidth: true
        Layout.topMargin: OnboardingLooks.headingTop
        text: root.title
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.family: Fonts.family
        font.pixelSize: OnboardingLooks.headingFont
        font.weight: Font.DemiBold
        color: root.Environment.palette.primary
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Text {
        Layout.fillWidth: true
        text: root.subtitle
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Fonts.body
        lineHeightMode: Text.FixedHeight
        lineHeight: bodyMetrics.height + 3
        color: OnboardingLooks.subtitleColour
    }
}
