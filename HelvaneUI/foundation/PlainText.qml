import QtQuick

// Text from outside (AI replies, files, the call) is always shown as plain
// text, never interpreted as markup.
Text {
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    elide: Text.ElideRight
}
