import QtQuick
import HelvaneUI

// The state mark of an agent's task state: a live dot or a symbol, then
// the state's label, as `PhoneStateMarks.of` describes it.
Row {
    id: root

    property statetrailing mark

    spacing: mark.spacing

    LiveDot {
        objectName: "stateTrailingDot"
        visible: root.mark.liveDot
        anchors.verticalCenter: parent.verticalCenter
        color: root.mark.markColour
        size: root.mark.dotSize
        active: true
    }
    Symbol {
        objectName: "stateTrailingSymbol"
        visible: root.mark.hasSymbol
        anchors.verticalCenter: parent.verticalCenter
        name: root.mark.symbol
        size: root.mark.fontSize
        color: root.mark.markColour
    }
    Text {
        objectName: "stateTrailingLabel"
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        text: root.mark.label
        font.family: Fonts.family
        font.pixelSize: root.mark.fontSize
        color: root.mark.labelColour
    }
}
