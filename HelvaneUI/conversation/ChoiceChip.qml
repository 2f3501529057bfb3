pragma ComponentBehavior: Bound

import QtQuick
import HelvaneUI

// A chip on the lit surface that shows the current choice and, when
// clicked, opens a menu of the first item, a divider and the other
// items; it tells which one was chosen.
FocusableButton {
    id: root

    property string menuName
    property string firstTitle
    // The titles after the divider.
    property var titles: []
    property real mostWidth: -1
    property real gap: ComposerLooks.scopeChipSpacing
    // The brand mark before the chip's text, if any.
    property string markId
    property real markOpacity: 1
    signal chosenFirst()
    signal chosen(int index)

    hoverEnabled: !Environment.isStaticRender
    focusPolicy: Qt.StrongFocus
    ringRadius: ComposerLooks.chipRadius
    font: ComposerLooks.chipFont
    padding: ComposerLooks.chipPadding
    readonly property real fullWidth: implicitContentWidth + leftPadding + rightPadding
    implicitWidth: mostWidth > 0 ? Math.min(fullWidth, mostWidth) : fullWidth
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    Accessible.role: Accessible.ButtonMenu

    onClicked: menu.openUnder(root)

    background: LitSurface {
        radius: ComposerLooks.chipRadius
        strength: ComposerLooks.chipStrength
    }

    contentItem: ChoiceChipLabel {
        text: root.text
        font: root.font
        gap: root.gap
        markId: root.markId
        markOpacity: root.markOpacity
        mostTextWidth: root.mostWidth > 0 ? root.mostWidth - root.leftPadding - root.rightPadding : -1
    }

    AppMenu {
        id: menu
        objectName: root.menuName

        ChoiceMenuItem {
            title: root.firstTitle
            onTriggered: root.chosenFirst()
        }
        AppMenuSeparator {}
        Instantiator {
            model: root.titles

            delegate: ChoiceMenuItem {
                required property int index
                required property string modelData

                title: modelData
                onTriggered: root.chosen(index)
            }
            onObjectAdded: (index, object) => menu.insertItem(index + 2, object)
            onObjectRemoved: (index, object) => menu.removeItem(object)
        }
    }
}
