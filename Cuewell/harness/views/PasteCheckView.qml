import QtQuick
import Cuewell

// The paste field the basic input checks paste into; `typed` is the text
// the field holds.
Rectangle {
    id: root

    required property bool secret
    required property string hint
    required property string button
    property string typed

    color: Look.window

    PasteField {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        hint: root.hint
        text: root.typed
        secret: root.secret
        button: root.button
        onEdited: text => root.typed = text
    }
}
