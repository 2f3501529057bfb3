import QtQuick
import QtQuick.Controls.Basic
import HelvaneUI
import Cuewell

// A row of the deck card: its title, a gap, and the current value with the
// chevron that opens its menu. A click on the value opens it, and so do
// Space, Return, the menu key or Shift+F10 once Tab brought the keyboard
// to the row, which a ring round it shows. A note, when given, stands in
// place of the title, up to two lines in the warning's ink, and the row is
// as tall as the card's note.
Item {
    id: root

    property string title
    property string value
    property string tooltip
    property string note
    property alias menu: holder.data
    readonly property var sizes: FlowLook.deckSizes
    signal opened()

    implicitHeight: root.note.length > 0 ? root.sizes.noteHeight : root.sizes.rowHeight
    implicitWidth: label.implicitWidth + 4 + shown.implicitWidth
    activeFocusOnTab: true
    Accessible.role: Accessible.ButtonMenu
    Accessible.name: root.title
    Accessible.description: root.value
    Accessible.focusable: true
    Accessible.focused: root.activeFocus
    Accessible.onPressAction: root.opened()
    Keys.onSpacePressed: event => root.openedByKey(event)
    Keys.onReturnPressed: event => root.openedByKey(event)
    Keys.onEnterPressed: event => root.openedByKey(event)
    Keys.onPressed: event => {
        if (ControlLooks.opensContextMenu(event.key, event.modifiers))
            root.openedByKey(event);
    }

    function openedByKey(event: KeyEvent) {
        event.accepted = true;
        if (!event.isAutoRepeat)
            root.opened();
    }

    FocusRing {
        visible: root.activeFocus
        cornerRadius: 4
    }
    AppText {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        visible: root.note.length === 0
        text: root.title
        size: 11.5
        font.weight: Font.Medium
        color: Look.faint
    }
    AppText {
        objectName: "rowNote"
        anchors.left: parent.left
        anchors.right: shown.left
        anchors.rightMargin: 8
        height: parent.height
        visible: root.note.length > 0
        text: root.note
        size: 10.5
        font.weight: Font.Medium
        color: Look.warn
        wraps: true
        maximumLineCount: 2
        elide: Text.ElideRight
        fontSizeMode: Text.Fit
        minimumPixelSize: Math.round(10.5 * 0.85)
        verticalAlignment: Text.AlignVCenter

        HoverHandler {
            id: noteHover
            enabled: !root.Environment.isStaticRender
        }
        ToolTip.visible: noteHover.HoverMoves.pointed
        ToolTip.text: root.note
    }
    Row {
        id: shown
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 5

        AppText {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, root.width - label.implicitWidth - 4 - root.sizes.chevronSize - shown.spacing)
            text: root.value
            size: 11.5
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }
        Symbol {
            objectName: "valueChevron"
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron.up.chevron.down"
            size: root.sizes.chevronSize
            leastLineWidth: root.sizes.markLineWidth
            color: Look.faint
        }
        HoverHandler {
            id: hover
            enabled: !root.Environment.isStaticRender
        }
        TapHandler {
            onTapped: root.opened()
        }
    }
    Item {
        id: holder
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
    ToolTip.visible: hover.HoverMoves.pointed && root.tooltip.length > 0
    ToolTip.text: root.tooltip
}
