import QtQuick
import QtQuick.Templates as T
import HelvaneUI
import Cuewell

// A plain text button of the introduction: 12-point medium text in a
// quiet white.
T.AbstractButton {
    id: root

    property color ink

    implicitWidth: root.contentItem.implicitWidth
    implicitHeight: root.contentItem.implicitHeight
    Accessible.role: Accessible.Button
    Accessible.name: text

    contentItem: AppText {
        text: root.text
        size: 12
        font.weight: Font.Medium
        color: root.ink
    }
}
