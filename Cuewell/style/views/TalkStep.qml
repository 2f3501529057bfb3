import QtQuick
import QtQuick.Layouts
import HelvaneUI
import Cuewell

// A numbered step of the ask way: its number in a circle, its title, and
// what it holds below the title.
RowLayout {
    id: root

    property int number: 1
    property string title
    default property alias content: body.data

    spacing: StyleSizes.stepSpacing

    Rectangle {
        Layout.alignment: Qt.AlignTop
        implicitWidth: StyleSizes.stepCircle
        implicitHeight: StyleSizes.stepCircle
        radius: width / 2
        color: Look.text
        AppText {
            anchors.centerIn: parent
            text: root.number
            size: StyleSizes.stepNumberSize
            font.weight: Font.Bold
            color: Look.window
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: StyleSizes.stepColumnSpacing
        AppText {
            Layout.fillWidth: true
            text: root.title
            size: StyleSizes.stepTitleSize
            font.weight: Font.Medium
            wraps: true
        }
        ColumnLayout {
            id: body
            Layout.fillWidth: true
        }
    }
}
