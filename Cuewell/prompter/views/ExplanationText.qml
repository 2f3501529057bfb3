import QtQuick
import HelvaneUI
import Cuewell

// One text of the explanation rows: centred, at the size and with the
// lines its rows fitted it to.
PlainText {
    id: root

    // {pixels, lines}, as `ExplanationFit` gives them.
    property var fitted: ({})
    property int weight: Font.Normal

    width: parent ? parent.width : implicitWidth
    horizontalAlignment: Text.AlignHCenter
    maximumLineCount: Math.max(1, fitted.lines || 1)
    font.family: Fonts.family
    font.pixelSize: Math.max(1, fitted.pixels || 1)
    font.weight: weight
}
