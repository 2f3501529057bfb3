import QtQuick
import QtQuick.Layouts
import Cuewell

// The title of a settings card over its note, which wraps as it needs.
ColumnLayout {
    id: root

    property string title: ""
    property string note: ""

    spacing: ShortcutSizes.noteSpacing
    AppText {
        Layout.fillWidth: true
        text: root.title
        size: ShortcutSizes.titleSize
        font.weight: Font.DemiBold
    }
    AppText {
        Layout.fillWidth: true
        visible: text !== ""
        text: root.note
        size: ShortcutSizes.noteSize
        color: Look.soft
        wraps: true
    }
}
