import QtQuick
import QtQuick.Controls
import HelvaneUI

// One slot of the icon dock at its frame, in its form: a button with the
// dock's press feedback (a page, or the host's tools toggle), the button
// of the More tools menu, or the still face alone.
Item {
    id: place

    property ShellDockModel model: ShellDockModel {}
    property int slotIndex
    readonly property var slot: model.items[slotIndex] ?? ({})

    objectName: "dockSlot"
    x: slot.x ?? 0
    y: slot.y ?? 0
    width: slot.width ?? 0
    height: slot.height ?? 0

    Behavior on x { enabled: place.model.motion.animated; NumberAnimation { duration: place.model.motion.duration; easing: place.model.motion.easing } }
    Behavior on width { enabled: place.model.motion.animated; NumberAnimation { duration: place.model.motion.duration; easing: place.model.motion.easing } }

    Loader {
        anchors.fill: parent
        sourceComponent: place.slot.control === ShellDockModel.ToolsMenu ? menuButton
                       : place.slot.control === ShellDockModel.Face ? stillFace : pressButton
    }

    // Qt 6.4's linter does not see the ids of the enclosing file inside an
    // inline component; they resolve at run time.
    // qmllint disable unqualified
    Component {
        id: pressButton

        StyledButton {
            objectName: "dockButton"
            buttonStyle: ButtonKinds.DockFeedback
            focusPolicy: Qt.NoFocus
            Accessible.name: place.slot.accessibleName ?? ""
            Accessible.description: place.slot.accessibleDescription ?? ""
            Accessible.selected: place.slot.selected ?? false
            ToolTip.delay: ShellPageLooks.tooltipDelay
            ToolTip.visible: HoverMoves.pointed && (place.slot.tooltip ?? "").length > 0
            ToolTip.text: place.slot.tooltip ?? ""
            onClicked: place.model.choose(place.slotIndex)

            contentItem: DockSlotFace { model: place.model; slot: place.slot }
        }
    }

    Component {
        id: menuButton

        FocusableButton {
            objectName: "dockMenuButton"
            hoverEnabled: true
            focusPolicy: Qt.NoFocus
            Accessible.role: Accessible.ButtonMenu
            Accessible.name: place.slot.accessibleName ?? ""
            Accessible.description: place.slot.accessibleDescription ?? ""
            ToolTip.delay: ShellPageLooks.tooltipDelay
            ToolTip.visible: HoverMoves.pointed && !tools.visible && (place.slot.tooltip ?? "").length > 0
            ToolTip.text: place.slot.tooltip ?? ""
            onClicked: tools.openUnder(this)

            contentItem: DockSlotFace { model: place.model; slot: place.slot }

            AppMenu {
                id: tools
                objectName: "dockMenu"

                Instantiator {
                    model: place.model.menu

                    delegate: AppMenuItem {
                        required property int index
                        required property var modelData

                        objectName: "dockMenuEntry"
                        text: modelData.title
                        symbol: modelData.symbol
                        onTriggered: place.model.chooseFromMenu(index)
                    }
                    onObjectAdded: (index, object) => tools.insertItem(index, object)
                    onObjectRemoved: (index, object) => tools.removeItem(object)
                }
            }
        }
    }

    Component {
        id: stillFace

        DockSlotFace { model: place.model; slot: place.slot }
    }
}
