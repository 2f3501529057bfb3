import QtQuick
import QtQuick.Controls
import HelvaneUI

// An item of the product's menus: its title, which a screen reader reads
// as the item's name, after an optional symbol (the titles of a menu line
// up whether or not each item has one), lit while the pointer or
// the arrow keys are on it. A `destructive` item's title is red; an item
// that cannot be picked (a section's title) is muted.
MenuItem {
    id: root

    property string symbol
    property bool destructive: false
    // The menu keeps a symbol's room before every title when any of its
    // items has a symbol; an item alone keeps it for its own.
    readonly property bool symbolColumn: (root.menu as AppMenu)?.symbolColumn ?? symbol.length > 0
    readonly property color ink: !enabled ? ControlLooks.menuMuted
                               : destructive ? ControlLooks.menuDestructive : ControlLooks.menuText

    font: ControlLooks.menuFont
    leftPadding: ControlLooks.menuItemPaddingH
    rightPadding: ControlLooks.menuItemPaddingH
    topPadding: ControlLooks.menuItemPaddingV
    bottomPadding: ControlLooks.menuItemPaddingV
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    Accessible.name: root.text

    Keys.onReturnPressed: event => root.pickedByKey(event)
    Keys.onEnterPressed: event => root.pickedByKey(event)

    function pickedByKey(event: KeyEvent) {
        event.accepted = true;
        if (root.enabled && !event.isAutoRepeat)
            root.triggered();
    }

    contentItem: Row {
        spacing: ControlLooks.menuItemSpacing

        Item {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.symbolColumn
            implicitWidth: root.font.pixelSize
            implicitHeight: root.font.pixelSize

            Symbol {
                objectName: "appMenuItemSymbol"
                anchors.fill: parent
                visible: root.symbol.length > 0
                name: root.symbol
                size: root.font.pixelSize
                color: root.ink
            }
        }
        Text {
            objectName: "appMenuItemTitle"
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: root.text
            font: root.font
            color: root.ink
        }
    }
    background: Rectangle {
        objectName: "appMenuItemFill"
        radius: ControlLooks.menuRadius - ControlLooks.menuPadding
        color: root.highlighted ? ControlLooks.menuHighlight : "transparent"
    }
}
