import QtQuick
import HelvaneUI
import Cuewell

// The label cell of one row of the options panel.
Text {
    readonly property var sizes: SetupLook.sizes

    textFormat: Text.PlainText
    color: SetupLook.muted
    font.family: Fonts.family
    font.pixelSize: Math.round(sizes.optionLabelSize)
    font.weight: Font.Medium
    maximumLineCount: 1
}
