import QtQuick
import HelvaneUI

// One text of the explanation rows: centred, at most two lines.
PlainText {
    id: root

    property real size: 15
    property int weight: Font.Normal

    width: parent ? parent.width : implicitWidth
    horizontalAlignment: Text.AlignHCenter
    maximumLineCount: 2
    font.family: Fonts.family
    font.pixelSize: Math.round(size)
    font.weight: weight
}
