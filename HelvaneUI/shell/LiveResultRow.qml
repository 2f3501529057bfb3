import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import HelvaneUI

// One live result in the Results list: a button that opens it, with the
// document tile, its title (bold while unread), project and summary, and
// at its end the creation time and the unread dot, or, under the pointer
// while the host can remove results, a trash button. A right click, or the
// menu key or Shift+F10 on the row the keyboard is on, offers "Remove from
// Results" when the host can remove results.
FocusableButton {
    id: root

    required property var modelData
    property LiveResultsPage page: null

    readonly property var fonts: RoutePageLooks.fonts.results
    readonly property bool pointed: page !== null && page.hoverResult === modelData.id
    readonly property bool removable: page !== null && page.canRemove

    objectName: "resultRow"
    implicitHeight: Math.max(30, line.implicitHeight) + 12
    hoverEnabled: !Environment.isStaticRender
    Accessible.role: Accessible.Button
    Accessible.name: modelData.title
    onClicked: page.open(modelData.id)
    background: Item {}

    RowHover {
        enabled: !root.Environment.isStaticRender
        onPointedChanged: {
            if (pointed)
                root.page.hoverEnter(root.modelData.id)
            else
                root.page.hoverLeave(root.modelData.id)
        }
    }

    Keys.onPressed: event => {
        if (root.removable && ControlLooks.opensContextMenu(event.key, event.modifiers)) {
            event.accepted = true;
            menu.openUnder(root);
        }
    }
    TapHandler {
        objectName: "resultRowMenuTap"
        acceptedButtons: Qt.RightButton
        enabled: !root.Environment.isStaticRender && root.removable
        onTapped: menu.popup()
    }
    AppMenu {
        id: menu
        objectName: "resultRowMenu"
        AppMenuItem {
            objectName: "resultRowRemove"
            text: root.page ? root.page.texts.remove : ""
            destructive: true
            onTriggered: root.page.remove(root.modelData.id)
        }
    }

    ringRadius: 8
    contentItem: Item {}

    Item {
        anchors.fill: parent

        RowLayout {
            id: line
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            spacing: 10

            Rectangle {
                implicitWidth: 30
                implicitHeight: 30
                radius: 8
                color: RoutePageLooks.iconTile
                Symbol {
                    anchors.centerIn: parent
                    name: "doc.text"
                    size: root.fonts.rowSymbol.pixelSize
                    color: RoutePageLooks.tilePalette.secondary
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 1
                Text {
                    objectName: "resultTitle"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: root.modelData.title
                    font: root.modelData.unread ? root.fonts.rowTitleUnread : root.fonts.rowTitle
                    color: root.Environment.palette.primary
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Text {
                    objectName: "resultLine"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: root.modelData.line
                    font: root.fonts.rowLine
                    color: root.Environment.palette.secondary
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
            FocusableButton {
                id: trash
                ringRadius: width / 2
                objectName: "resultTrash"
                visible: root.pointed && root.removable
                implicitWidth: 24
                implicitHeight: 24
                hoverEnabled: true
                Accessible.role: Accessible.Button
                Accessible.name: root.page ? root.page.texts.remove : ""
                ToolTip.delay: ShellPageLooks.tooltipDelay
                ToolTip.visible: HoverMoves.pointed
                ToolTip.text: root.page ? root.page.texts.remove : ""
                onClicked: root.page.remove(root.modelData.id)
                background: Rectangle {
                    radius: width / 2
                    color: RoutePageLooks.trashFill
                }
                contentItem: Item {
                    Symbol {
                        anchors.centerIn: parent
                        name: "trash"
                        size: root.fonts.trash.pixelSize
                        color: root.Environment.palette.secondary
                    }
                }
            }
            Row {
                visible: !trash.visible
                spacing: 6
                Text {
                    objectName: "resultTime"
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: root.modelData.time
                    font: root.fonts.rowTime
                    color: root.Environment.palette.muted
                }
                Rectangle {
                    objectName: "resultUnreadDot"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.modelData.unread
                    width: 6
                    height: 6
                    radius: 3
                    color: RoutePageLooks.unreadDot
                }
            }
        }
        Rectangle {
            y: parent.height - height
            width: parent.width
            height: 0.5
            color: RoutePageLooks.rowHairline
        }
    }
}
