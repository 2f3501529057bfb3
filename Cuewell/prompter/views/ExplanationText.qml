import QtQuick
import HelvaneUI
import Cuewell

// One text of the explanation rows: centred, at most two lines.
PlainText {
    id: root

    property real size: 15
    property int weight: Font.Normal
    // The room the text fits into, and how far it may shrink to fit its
    // lines there.
    property real room: width
    property real smallest: 1

    width: parent ? parent.width : implicitWidth
    horizontalAlignment: Text.AlignHCenter
    maximumLineCount: 2
    font.family: Fonts.family
    font.pixelSize: TextFit.text(text, size, weight, room, maximumLineCount, smallest)
    font.weight: weight
}
