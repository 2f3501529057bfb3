import QtQuick
import HelvaneUI
import Cuewell

// One of the card's three texts (the brief, the script, how the user
// talks): a multi-line editor with its placeholder while empty, or in a
// still picture the text (or the placeholder) as it stands. With `card` the
// card around it draws the background.
Item {
    id: root

    property string text
    property string placeholder
    property bool card: false
    readonly property var sizes: SetupLook.sizes
    signal edited(string text)

    Rectangle {
        anchors.fill: parent
        radius: root.sizes.cardRadius
        color: root.card ? "transparent" : SetupLook.editorFill
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        anchors.leftMargin: root.sizes.editorPaddingH
        anchors.rightMargin: root.sizes.editorPaddingH
        anchors.topMargin: root.sizes.editorPaddingV
        anchors.bottomMargin: root.sizes.editorPaddingV
        visible: !root.Environment.isStaticRender
        clip: true
        contentWidth: width
        contentHeight: input.implicitHeight
        boundsBehavior: Flickable.StopAtBounds

        TextEdit {
            id: input
            objectName: "editor"
            Accessible.role: Accessible.EditableText
            Accessible.name: root.placeholder
            Accessible.multiLine: true
            width: scroller.width
            // A press anywhere in the box lands in the editor, also below
            // its last line.
            height: Math.max(implicitHeight, scroller.height)
            textFormat: TextEdit.PlainText
            text: root.text
            wrapMode: TextEdit.Wrap
            selectByMouse: true
            color: SetupLook.primary
            selectionColor: root.Environment.palette.connector
            font.family: Fonts.family
            font.pixelSize: Math.round(root.sizes.editorTextSize)
            topPadding: root.sizes.placeholderPaddingV - root.sizes.editorPaddingV
            leftPadding: root.sizes.placeholderPaddingH - root.sizes.editorPaddingH
            rightPadding: leftPadding
            onTextChanged: {
                if (text !== root.text) {
                    root.edited(text)
                }
            }
            onCursorRectangleChanged: {
                if (cursorRectangle.y < scroller.contentY) {
                    scroller.contentY = cursorRectangle.y
                } else if (cursorRectangle.y + cursorRectangle.height > scroller.contentY + scroller.height) {
                    scroller.contentY = cursorRectangle.y + cursorRectangle.height - scroller.height
                }
            }
        }
    }

    Text {
        objectName: "placeholder"
        anchors.fill: parent
        anchors.leftMargin: root.sizes.placeholderPaddingH
        anchors.rightMargin: root.sizes.placeholderPaddingH
        anchors.topMargin: root.sizes.placeholderPaddingV
        anchors.bottomMargin: root.sizes.placeholderPaddingV
        visible: root.text.length === 0
        textFormat: Text.PlainText
        text: root.placeholder
        color: SetupLook.muted
        font.family: Fonts.family
        font.pixelSize: Math.round(root.Environment.isStaticRender ? root.sizes.editorTextSize
                                                                   : root.sizes.placeholderSize)
        wrapMode: Text.Wrap
        elide: Text.ElideRight
    }

    Text {
        objectName: "stillText"
        anchors.fill: parent
        anchors.leftMargin: root.sizes.placeholderPaddingH
        anchors.rightMargin: root.sizes.placeholderPaddingH
        anchors.topMargin: root.sizes.placeholderPaddingV
        anchors.bottomMargin: root.sizes.placeholderPaddingV
        visible: root.Environment.isStaticRender && root.text.length > 0
        textFormat: Text.PlainText
        text: root.text
        color: SetupLook.primary
        font.family: Fonts.family
        font.pixelSize: Math.round(root.sizes.editorTextSize)
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        clip: true
    }
}
