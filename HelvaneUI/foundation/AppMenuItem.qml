import QtQuick
import QtQuick.Controls
import HelvaneUI

// An item of the product's menus: its title, which a screen reader reads
// as the item's name, after an optional symbol (the titles of a menu line
// up whether or not each item has one), maybe a line under the title that
// a reader reads as its description, lit while the arrow keys are on it,
// or the pointer once it has moved there (`HoverMoves`): a menu that opens
// under a still pointer lights none of its items. A `choice` is one of a
// set the menu picks from: a checkmark stands in its symbol's place while
// it is `checked`, which the item's own pick does not change (the owner of
// the choice sets it). A `destructive` item's title is red; an item that
// cannot be picked (a section's title) is muted.
MenuItem {
    id: root

    property string symbol
    property string subtitle
    property bool choice: false
    property bool destructive: false
    // The symbol the item keeps room for, and the one it draws.
    readonly property string columnSymbol: ControlLooks.columnSymbol(root.symbol, root.choice)
    readonly property string shownSymbol: ControlLooks.shownSymbol(root.symbol, root.choice, root.checked)
    // The menu keeps a symbol's room before every title when any of its
    // items has a symbol or is a choice; an item alone keeps it for its own.
    readonly property bool symbolColumn: (root.menu as AppMenu)?.symbolColumn ?? columnSymbol.length > 0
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
    Accessible.description: root.subtitle
    Accessible.checkable: root.choice
    Accessible.checked: root.choice && root.checked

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
                visible: root.shownSymbol.length > 0
                name: root.shownSymbol
                size: root.font.pixelSize
                color: root.ink
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: ControlLooks.menuSubtitleSpacing

            Text {
                objectName: "appMenuItemTitle"
                textFormat: Text.PlainText
                text: root.text
                font: root.font
                color: root.ink
            }
            Text {
                objectName: "appMenuItemSubtitle"
                visible: root.subtitle.length > 0
                width: Math.min(implicitWidth, root.availableWidth - (root.symbolColumn ? root.font.pixelSize
                                                                                         + ControlLooks.menuItemSpacing : 0))
                textFormat: Text.PlainText
                text: root.subtitle
                font: ControlLooks.menuSubtitleFont
                color: ControlLooks.menuSubtitle
                wrapMode: Text.Wrap
            }
        }
    }
    background: Rectangle {
        objectName: "appMenuItemFill"
        radius: ControlLooks.menuRadius - ControlLooks.menuPadding
        color: ControlLooks.menuItemLit(root.highlighted, root.visualFocus, root.hovered, root.HoverMoves.pointed)
               ? ControlLooks.menuHighlight : "transparent"
    }
}
