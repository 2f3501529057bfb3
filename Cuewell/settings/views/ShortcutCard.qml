import QtQuick
import QtQuick.Layouts
import Cuewell

// The card of one global shortcut: its title and note, the recorder field
// and the on/off switch in a row, and under them the line of what to know
// (why the combination cannot be used, or how to record one).
AppCard {
    id: root

    required property ShortcutCardModel card

    ColumnLayout {
        width: parent ? parent.width : implicitWidth
        spacing: ShortcutSizes.cardSpacing

        RowLayout {
            Layout.fillWidth: true
            spacing: ShortcutSizes.cardRowSpacing

            CardTitle {
                Layout.fillWidth: true
                title: root.card.title
                note: root.card.note
            }
            ShortcutField {
                Layout.leftMargin: ShortcutSizes.rowSpacing
                field: root.card.field
            }
            AppSwitch {
                objectName: "shortcutSwitch"
                Accessible.name: root.card.title
                checked: root.card.on
                onToggled: {
                    root.card.setOn(checked);
                    // The switch shows what the model holds, not the click.
                    checked = Qt.binding(() => root.card.on);
                }
            }
        }

        AppText {
            objectName: "shortcutLine"
            Layout.fillWidth: true
            visible: text !== ""
            text: root.card.line
            size: ShortcutSizes.lineSize
            color: root.card.lineWarns ? Look.warn : Look.faint
            wraps: true
        }
    }
}
