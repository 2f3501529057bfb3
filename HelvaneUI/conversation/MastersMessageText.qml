import QtQuick
import HelvaneUI

// A message's text, selectable, folded to a number of lines while it is long
// and not opened, with "Show all" or "Show less" under it. It goes into a
// column, whose spacing stands between the text and its button.
Column {
    id: root

    property string text
    property bool folds: false
    property bool folded: false
    property string foldTitle
    property int lines: 0
    signal toggled()

    Item {
        id: frame
        width: parent.width
        height: shown.implicitHeight
        clip: true
        Behavior on height {
            enabled: !root.Environment.isStaticRender && MastersThreadLooks.foldMotion.animated
            NumberAnimation {
                duration: MastersThreadLooks.foldMotion.duration
                easing: MastersThreadLooks.foldMotion.easing
            }
        }
        TextEdit {
            id: shown
            objectName: "mastersText"
            width: parent.width
            readOnly: true
            selectByMouse: !root.Environment.isStaticRender
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            text: root.text
            font: MastersThreadLooks.textFont
            color: root.Environment.palette.primary
            selectionColor: root.Environment.palette.connector
            Accessible.role: Accessible.StaticText
            Accessible.name: root.text
        }
        // TextEdit has no line limit: the folded text is cut at its last
        // whole line by the frame.
        readonly property real foldedHeight: shown.lineCount > 0 ? shown.contentHeight / shown.lineCount * root.lines : 0
        states: State {
            when: root.folded
            PropertyChanges {
                frame.height: Math.min(shown.implicitHeight, frame.foldedHeight)
            }
        }
    }
    MastersPlainButton {
        objectName: "mastersFold"
        visible: root.folds
        text: root.foldTitle
        font: MastersThreadLooks.foldFont
        onClicked: root.toggled()
    }
}
