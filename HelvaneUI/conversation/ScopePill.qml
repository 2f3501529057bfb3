pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import HelvaneUI

// The project scope as a pill: the project's picture and name with a
// clear button, or "All projects". A click opens a popover under it with
// a search field, "All projects" and the matching projects; choosing a row
// sets the scope, closes the popover and empties the search, and a popover
// dismissed otherwise keeps its search for the next time.
Item {
    id: root

    property ScopeChoiceModel model: ScopeChoiceModel {}

    objectName: "scopePill"
    implicitWidth: Math.min(pill.implicitWidth + 2 * ComposerLooks.pillPaddingH, ComposerLooks.pillMostWidth)
    implicitHeight: pill.implicitHeight + 2 * ComposerLooks.pillPaddingV
    ToolTip.text: model.pillHelp
    ToolTip.visible: toggle.HoverMoves.pointed && !model.open

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: root.model.scopeIsProject ? ComposerLooks.pillProjectFill : ComposerLooks.pillAutoFill
        Behavior on color {
            enabled: !root.Environment.isStaticRender && !root.Environment.reduceMotion
            ColorAnimation { duration: ComposerLooks.clearMotion.duration; easing: ComposerLooks.clearMotion.easing }
        }
    }

    Row {
        id: pill
        x: ComposerLooks.pillPaddingH
        anchors.verticalCenter: parent.verticalCenter
        spacing: ComposerLooks.pillSpacing

        FocusableButton {
            id: toggle
            objectName: "scopePillButton"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, ComposerLooks.pillMostWidth - 2 * ComposerLooks.pillPaddingH
                            - (clear.visible ? clear.width + pill.spacing : 0))
            implicitWidth: implicitContentWidth
            implicitHeight: implicitContentHeight
            hoverEnabled: !root.Environment.isStaticRender
            font: ComposerLooks.pillFont
            Accessible.name: root.model.pillTitle
            onClicked: root.model.open = !root.model.open

            contentItem: Row {
                spacing: ComposerLooks.pillSpacing
                clip: true

                ProjectAvatar {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.model.scopeIsProject
                    projectId: root.model.scopeId
                    name: root.model.scopeName
                    size: ComposerLooks.pillAvatar
                }
                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !root.model.scopeIsProject
                    name: ComposerLooks.stackSymbol
                    size: ComposerLooks.pillStackSize
                    color: root.Environment.palette.muted
                }
                Text {
                    objectName: "scopePillText"
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: root.model.pillTitle
                    font: toggle.font
                    color: root.model.scopeIsProject ? root.Environment.palette.primary
                                                     : root.Environment.palette.muted
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
        }

        FocusableButton {
            id: clear
            ringRadius: width / 2
            objectName: "scopePillClear"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.model.scopeIsProject
            implicitWidth: ComposerLooks.clearSide
            implicitHeight: ComposerLooks.clearSide
            hoverEnabled: !root.Environment.isStaticRender
            Accessible.name: root.model.clearHelp
            ToolTip.text: root.model.clearHelp
            ToolTip.visible: HoverMoves.pointed
            onClicked: root.model.chooseAuto()

            background: Rectangle {
                radius: width / 2
                color: ComposerLooks.clearFill
            }
            contentItem: Item {
                Symbol {
                    anchors.centerIn: parent
                    name: ComposerLooks.clearSymbol
                    size: ComposerLooks.clearSymbolSize
                    color: root.Environment.palette.muted
                }
            }
        }
    }

    Connections {
        target: root.model
        function onOpenChanged() {
            if (root.model.open) {
                popover.open()
            } else {
                popover.close()
            }
        }
    }

    Popup {
        id: popover
        objectName: "scopePopover"
        y: root.height + ComposerLooks.popoverGap
        width: ComposerLooks.popoverWidth
        padding: ComposerLooks.popoverPadding
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
        onClosed: root.model.open = false

        background: Rectangle {
            radius: ComposerLooks.popoverRadius
            color: ComposerLooks.menuFill
            border.color: ComposerLooks.menuStroke
        }

        contentItem: ScopePopoverList {
            model: root.model
            shown: popover.opened
        }
    }
}
