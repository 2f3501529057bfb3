import QtQuick
import QtQuick.Controls.Basic
import HelvaneUI
import Cuewell

// An item of the deck card's menus: a title, maybe a subtitle under it, a
// checkmark when it is the current choice; a section's header is a quiet
// title that takes no click.
MenuItem {
    id: root

    property string title
    property string subtitle
    property bool header: false
    property bool current: false

    enabled: !root.header
    // What a screen reader reads: the drawn title and subtitle.
    Accessible.name: root.title
    Accessible.description: root.subtitle
    contentItem: Row {
        spacing: 6

        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            visible: !root.header
            opacity: root.current ? 1 : 0
            name: "checkmark"
            size: 10
            color: Look.text
        }
        Column {
            spacing: 1

            AppText {
                text: root.title
                size: root.header ? 10.5 : 12
                font.weight: root.header ? Font.DemiBold : Font.Normal
                color: root.header ? Look.faint : Look.text
            }
            AppText {
                visible: root.subtitle.length > 0
                text: root.subtitle
                size: 10.5
                color: Look.soft
            }
        }
    }
    background: Rectangle {
        color: root.highlighted ? Look.cardHi : "transparent"
    }
}
