import QtQuick
import QtQuick.Layouts
import Cuewell

// A card of the General page with a switch: the title over its note, the
// switch at the end of the row, and under them a warning while there is
// one. The switch shows what the model holds, not the click.
AppCard {
    id: root

    property string title: ""
    property string note: ""
    property bool on: false
    property string warning: ""
    property string switchName: ""

    signal turned(bool on)

    ColumnLayout {
        width: parent ? parent.width : implicitWidth
        spacing: ShortcutSizes.cardSpacing
        RowLayout {
            Layout.fillWidth: true
            spacing: ShortcutSizes.cardRowSpacing
            CardTitle {
                Layout.fillWidth: true
                title: root.title
                note: root.note
            }
            AppSwitch {
                objectName: root.switchName
                Accessible.name: root.title
                checked: root.on
                onToggled: {
                    root.turned(checked);
                    checked = Qt.binding(() => root.on);
                }
            }
        }
        AppText {
            objectName: root.switchName + "Warning"
            Layout.fillWidth: true
            visible: text !== ""
            text: root.warning
            size: ShortcutSizes.lineSize
            color: Look.warn
            wraps: true
        }
    }
}
