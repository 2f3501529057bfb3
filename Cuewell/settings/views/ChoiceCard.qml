import QtQuick
import QtQuick.Layouts
import Cuewell

// A card of the General page that picks one of a few choices: the title
// over its note, and the segments under them.
AppCard {
    id: root

    property string title: ""
    property string note: ""
    property var choices: []
    property int chosen: 0
    property string pickerName: ""

    signal picked(int index)

    ColumnLayout {
        width: parent ? parent.width : implicitWidth
        spacing: ShortcutSizes.cardRowSpacing
        CardTitle {
            Layout.fillWidth: true
            title: root.title
            note: root.note
        }
        WayPicker {
            objectName: root.pickerName
            Layout.fillWidth: true
            ways: root.choices
            way: root.chosen
            onPicked: (index) => root.picked(index)
        }
    }
}
