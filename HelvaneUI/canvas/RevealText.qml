import QtQuick
import HelvaneUI

// An AI text written out word by word when it first comes on screen, in
// about a second however long it is. The whole text lies invisible under
// the visible part, so the view has its final size from the first frame.
// Reduce motion and a still picture show it whole.
Item {
    id: root

    property string text
    property real size: RichBlockLooks.bubbleTextSize
    property int weight: Font.Normal
    property color color: Environment.palette.primary
    readonly property font textFont: RichBlockLooks.font(size, weight)
    readonly property string visibleText: sequence.visibleText

    implicitWidth: whole.implicitWidth
    implicitHeight: whole.implicitHeight

    RevealSequence {
        id: sequence
        text: root.text
        still: root.Environment.reduceMotion || root.Environment.isStaticRender
    }

    StyledText {
        id: whole
        width: root.width
        opacity: 0
        markdown: root.text
        font: root.textFont
        color: root.color
    }

    StyledText {
        objectName: "revealShown"
        width: root.width
        markdown: sequence.visibleText
        font: root.textFont
        color: root.color
    }

    Component.onCompleted: sequence.start()
    Component.onDestruction: sequence.stop()
}
