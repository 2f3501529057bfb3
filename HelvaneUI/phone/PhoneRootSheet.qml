import QtQuick
import QtQuick.Controls
import HelvaneUI

// The plan approval sheet over the phone's stack: a modal card on the
// rows' fill rising from the bottom while the navigation asks for it.
// Escape, a press outside it or pulling its top edge down closes it, and the
// navigation hears that it is down.
Item {
    id: root

    // Whose flag the sheet follows; none keeps it down.
    property PhoneNavigation navigation: null
    readonly property PhonePlanSheetModel sheetModel: sheet.model
    readonly property var look: PhoneScreenLooks.root()

    objectName: "phoneRootSheetHost"

    Connections {
        target: root.navigation
        function onApprovalShownChanged() {
            if (root.navigation.approvalShown) {
                popup.open()
            } else {
                popup.close()
            }
        }
    }

    Popup {
        id: popup
        objectName: "phoneRootSheet"
        modal: true
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        y: root.look.sheetTop
        width: root.width
        height: root.height - root.look.sheetTop
        padding: 0
        onClosed: {
            if (root.navigation) {
                root.navigation.approvalShown = false
            }
        }

        enter: Transition {
            MotionAnimation {
                context: MotionContexts.NotchMorph
                property: "y"
                from: root.height
                to: root.look.sheetTop
            }
        }
        exit: Transition {
            MotionAnimation {
                context: MotionContexts.NotchMorph
                property: "y"
                to: root.height
            }
        }

        background: Rectangle {
            radius: root.look.sheetRadius
            color: PhoneTokens.rowFill
        }

        Item {
            anchors.fill: parent

            PhonePlanApprovalSheet {
                id: sheet
                objectName: "phoneRootPlanSheet"
                width: parent.width
                height: parent.height
                y: drag.pulled
            }
            // The sheet follows a finger pulling its top edge down; let
            // go far enough down, it closes, else it goes back up. The
            // edge lies above the sheet's first line, clear of its buttons.
            Item {
                objectName: "phoneRootSheetEdge"
                width: parent.width
                height: root.look.sheetEdge
                DragHandler {
                    id: drag
                    property real pulled: 0
                    target: null
                    xAxis.enabled: false
                    onTranslationChanged: pulled = active ? Math.max(0, translation.y) : 0
                    onActiveChanged: {
                        if (!active) {
                            if (pulled > root.look.sheetDismissDrag) {
                                popup.close()
                            }
                            pulled = 0
                        }
                    }
                }
            }
        }
    }
}
