import QtQuick
import HelvaneUI

// The shell's short announcement: an update's progress, the AI's answer,
// a new live result or the newest catalogue result, each with one way on;
// the compact band when there is none of them.
Item {
    id: root

    property NotchShellModel model: NotchShellModel {}
    readonly property var look: model.glance
    readonly property string variant: look.variant
    readonly property real topInset: look.topInset

    objectName: "shellGlance"
    implicitWidth: model.frame.width
    implicitHeight: model.frame.height

    UpdateBarView {
        objectName: "glanceUpdate"
        visible: root.variant === "update"
        y: root.topInset
        width: root.width
        look: UpdateBarLooks.look(root.look.update, true)
        onInstall: root.model.host.installUpdate()
        onDismiss: root.model.host.dismissUpdate()
    }

    FocusableButton {
        objectName: "glanceReply"
        visible: root.variant === "reply"
        anchors.fill: parent
        Accessible.role: Accessible.Button
        Accessible.name: root.look.heading ?? ""
        onClicked: root.model.openReply()
        background: Item {}
        contentItem: Item {}

        Item {
            anchors.fill: parent
            Item {
                objectName: "glanceOrb"
                x: 16
                y: root.topInset + (parent.height - root.topInset - 10 - height) / 2
                width: 34
                height: 32
                HomeOrb {
                    anchors.centerIn: parent
                    scale: 0.36
                    hasUnseenResults: true
                }
            }
            Column {
                x: 16 + 34 + 11
                width: openPill.x - x - 11
                y: root.topInset + (parent.height - root.topInset - 10 - height) / 2
                spacing: 2
                Text {
                    objectName: "glanceHeading"
                    width: parent.width
                    textFormat: Text.PlainText
                    text: root.look.heading ?? ""
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font: ShellLooks.fonts.glanceHeading
                    color: root.Environment.palette.primary
                }
                Text {
                    objectName: "glanceLine"
                    width: parent.width
                    textFormat: Text.PlainText
                    text: root.look.line ?? ""
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font: ShellLooks.fonts.glanceLine
                    color: root.Environment.palette.secondary
                }
            }
            Rectangle {
                id: openPill
                objectName: "glanceOpen"
                x: parent.width - 16 - width
                y: root.topInset + (parent.height - root.topInset - 10 - height) / 2
                width: openText.implicitWidth + 22
                height: openText.implicitHeight + 10
                radius: height / 2
                color: ShellLooks.pillFill
                Text {
                    id: openText
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: root.look.open ?? ""
                    font: ShellLooks.fonts.openPill
                    color: ShellLooks.pillInk
                }
            }
        }
    }

    // A live result or a catalogue row: a mark, two lines and "View".
    Item {
        id: resultRow
        objectName: "glanceResult"
        readonly property bool live: root.variant === "liveResult"
        visible: live || root.variant === "catalogue"
        anchors.fill: parent

        Item {
            id: mark
            x: 16
            y: root.topInset + (parent.height - root.topInset - 10 - height) / 2
            width: resultRow.live ? check.width : thumb.width
            height: resultRow.live ? check.height : thumb.height
            Symbol {
                id: check
                objectName: "glanceLiveCheck"
                visible: resultRow.live
                name: "checkmark.circle.fill"
                size: ShellLooks.fonts.liveCheck.pixelSize
                color: root.Environment.palette.success
            }
            ResultThumb {
                id: thumb
                objectName: "glanceThumb"
                visible: !resultRow.live
                content: root.look.content ?? null
                kind: root.look.kind ?? ""
                hue: ShellLooks.thumbHue
                size: 34
            }
        }
        Column {
            x: mark.x + mark.width + 11
            width: view.x - x - 11
            y: root.topInset + (parent.height - root.topInset - 10 - height) / 2
            spacing: 2
            Text {
                objectName: "glanceResultTitle"
                width: parent.width
                textFormat: Text.PlainText
                text: root.look.title ?? ""
                elide: Text.ElideRight
                maximumLineCount: 1
                font: resultRow.live ? ShellLooks.fonts.liveTitle : ShellLooks.fonts.catalogueTitle
                color: root.Environment.palette.primary
            }
            Text {
                objectName: "glanceResultSummary"
                width: parent.width
                textFormat: Text.PlainText
                text: root.look.summary ?? ""
                elide: Text.ElideRight
                maximumLineCount: 1
                font: resultRow.live ? ShellLooks.fonts.liveSummary : ShellLooks.fonts.catalogueSummary
                color: root.Environment.palette.secondary
            }
        }
        StyledButton {
            id: view
            objectName: "glanceView"
            x: parent.width - 16 - width
            y: root.topInset + (parent.height - root.topInset - 10 - height) / 2
            buttonStyle: ButtonKinds.ProminentChip
            text: root.look.view ?? ""
            onClicked: resultRow.live ? root.model.viewLiveResult() : root.model.viewCatalogueResult()
        }
    }

    NotchShellCompact {
        visible: root.variant === "compact"
        anchors.fill: parent
        model: root.model
    }
}
