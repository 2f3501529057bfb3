import QtQuick
import QtQuick.Controls.Basic
import HelvaneUI
import Cuewell

// The framed editor of the style text: every edit goes to `edited`; a
// static render shows the text itself. The placeholder shows while the
// text holds nothing but white space.
Rectangle {
    id: root

    property string text
    property bool hasText: false
    property string placeholder
    signal edited(string value)

    radius: StyleSizes.editorRadius
    color: Look.card
    border.width: 1
    border.color: Look.stroke
    clip: true

    AppText {
        objectName: "styleText"
        x: StyleSizes.editorPaddingH
        y: StyleSizes.editorPaddingV
        width: root.width - 2 * StyleSizes.editorPaddingH
        visible: root.Environment.isStaticRender
        text: root.text
        size: StyleSizes.editorText
        wraps: true
    }
    ScrollView {
        anchors.fill: parent
        visible: !root.Environment.isStaticRender
        TextArea {
            id: editor
            objectName: "styleEditor"
            // Qt's editor adds no inset of its own: the text starts where
            // the hint and the still picture's text do.
            leftPadding: StyleSizes.editorPaddingH
            rightPadding: StyleSizes.editorPaddingH
            topPadding: StyleSizes.editorPaddingV
            bottomPadding: StyleSizes.editorPaddingV
            background: null
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            font.family: Fonts.family
            font.pixelSize: Math.round(StyleSizes.editorText)
            color: Look.text
            text: root.text
            Accessible.name: root.placeholder
            onTextChanged: root.edited(text)
        }
    }
    AppText {
        objectName: "styleHint"
        x: StyleSizes.editorPaddingH
        y: StyleSizes.editorPaddingV
        width: root.width - 2 * StyleSizes.editorPaddingH
        visible: !root.hasText && root.placeholder.length > 0
        text: root.placeholder
        size: StyleSizes.editorText
        color: Look.faint
        wraps: true
    }
}
