import QtQuick
import HelvaneUI
import Cuewell

// The measured pace of the last sample as green chips: words a minute,
// words a breath and, when there is one, the filler word said most.
Row {
    id: root

    property var chips: []

    spacing: StyleSizes.measuredSpacing

    Repeater {
        model: root.chips
        delegate: Rectangle {
            id: chip
            required property string modelData
            implicitWidth: label.implicitWidth + 2 * StyleSizes.measuredPadding
            implicitHeight: StyleSizes.measuredHeight
            radius: height / 2
            color: StyleSizes.measuredFill
            AppText {
                id: label
                anchors.centerIn: parent
                text: chip.modelData
                size: StyleSizes.measuredText
                font.weight: Font.Medium
                color: Look.good
            }
        }
    }
}
