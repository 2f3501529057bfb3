import QtQuick
import QtQuick.Controls
import HelvaneUI

// The header of an expanded page: on Chat the mark of the user's AI, the
// page's title with its second line on Chat and Projects, the connection
// on those two, where the data comes from, the prompter and workspace
// buttons of a shell that draws its own chrome, the pin, and Collapse.
Item {
    id: root

    property ExpandedShellModel model: null
    // The model's header, unless the page holds its own.
    property var look: model ? model.header : ({})

    objectName: "shellPageHeader"
    implicitHeight: Math.max(titles.implicitHeight, trailing.implicitHeight)

    Row {
        id: leading
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12

        AssistantMark {
            objectName: "headerAssistant"
            visible: root.look.assistantMark ?? false
            anchors.verticalCenter: parent.verticalCenter
            size: 25
            activity: root.look.activity ?? "idle"
        }
        Column {
            id: titles
            anchors.verticalCenter: parent.verticalCenter
            spacing: 1
            Text {
                objectName: "headerTitle"
                textFormat: Text.PlainText
                text: root.look.title ?? ""
                font: ExpandedLooks.fonts.title
                color: root.Environment.palette.primary
            }
            Text {
                objectName: "headerSubtitle"
                visible: text.length > 0
                width: Math.min(implicitWidth, Math.max(0, root.width - trailing.width - 60))
                textFormat: Text.PlainText
                text: root.look.subtitle ?? ""
                font: ExpandedLooks.fonts.subtitle
                color: root.Environment.palette.secondary
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }
    }

    Row {
        id: trailing
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12

        Row {
            objectName: "headerConnection"
            visible: root.look.connectionRow ?? false
            anchors.verticalCenter: parent.verticalCenter
            spacing: 5
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 6
                height: 6
                radius: 3
                color: root.look.connected ? root.Environment.palette.success : root.Environment.palette.muted
            }
            Text {
                id: connectionText
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: root.look.connection ?? ""
                font: ExpandedLooks.fonts.connection
                color: root.Environment.palette.secondary
                maximumLineCount: 1
                HoverHandler { id: connectionHover }
                ToolTip.visible: connectionHover.HoverMoves.pointed && text.length > 0
                ToolTip.text: text
                ToolTip.delay: ShellPageLooks.tooltipDelay
            }
        }
        ProvenanceBadge {
            anchors.verticalCenter: parent.verticalCenter
            provenance: root.look.provenance ?? "connect"
            compact: true
        }
        ShellIconButton {
            objectName: "headerPrompter"
            visible: root.look.prompterButton ?? false
            anchors.verticalCenter: parent.verticalCenter
            symbol: root.look.prompterSymbol ?? ""
            label: root.look.prompterLabel ?? ""
            onClicked: root.model.shell.host.openPrompter()
        }
        ShellIconButton {
            objectName: "headerWorkspace"
            visible: root.look.workspaceButton ?? false
            anchors.verticalCenter: parent.verticalCenter
            symbol: root.look.workspaceSymbol ?? ""
            label: root.look.workspaceLabel ?? ""
            onClicked: root.model.shell.host.openWorkspace()
        }
        Symbol {
            objectName: "headerPinned"
            visible: root.look.pinned ?? false
            anchors.verticalCenter: parent.verticalCenter
            name: root.look.pinSymbol ?? "pin.fill"
            size: ExpandedLooks.fonts.pin.pixelSize
            color: root.Environment.palette.muted
            Accessible.role: Accessible.Graphic
            Accessible.name: root.look.pinLabel ?? ""
        }
        FocusableButton {
            objectName: "headerCollapse"
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            hoverEnabled: !root.Environment.isStaticRender
            Accessible.role: Accessible.Button
            Accessible.name: root.look.collapseLabel ?? ""
            ToolTip.visible: HoverMoves.pointed
            ToolTip.text: root.look.collapseLabel ?? ""
            ToolTip.delay: ShellPageLooks.tooltipDelay
            onClicked: root.model.shell.host.collapse()
            background: Item {}
            contentItem: Item {
                Symbol {
                    anchors.centerIn: parent
                    name: root.look.collapseSymbol ?? "chevron.up"
                    size: ExpandedLooks.fonts.collapse.pixelSize
                    color: root.Environment.palette.secondary
                }
            }
        }
    }
}
