import QtQuick
import QtQuick.Controls
import HelvaneUI

// One line about a message between the AIs of a project, marked when it
// waits for the user's answer; a click anywhere on the capsule opens the
// whole thread.
FocusableButton {
    id: root

    property MastersPulseModel model: MastersPulseModel {}

    ringRadius: height / 2
    hoverEnabled: !Environment.isStaticRender
    leftPadding: MastersThreadLooks.pulsePadX
    rightPadding: MastersThreadLooks.pulsePadX
    topPadding: MastersThreadLooks.pulsePadY
    bottomPadding: MastersThreadLooks.pulsePadY
    implicitWidth: content.implicitWidth + leftPadding + rightPadding
    implicitHeight: content.implicitHeight + topPadding + bottomPadding
    Accessible.role: Accessible.Button
    Accessible.name: model.accessibleLabel
    ToolTip.visible: HoverMoves.pointed
    ToolTip.text: model.help
    onClicked: model.open()

    Item {
        id: content
        z: 1
        x: root.leftPadding
        y: root.topPadding
        width: root.availableWidth
        height: root.availableHeight
        implicitWidth: dot.width + head.implicitWidth + snippet.implicitWidth + project.implicitWidth
                       + chevron.width + 4 * MastersThreadLooks.pulseSpacing + MastersThreadLooks.pulseGap
        implicitHeight: Math.max(head.implicitHeight, snippet.implicitHeight)
        Rectangle {
            id: dot
            anchors.verticalCenter: parent.verticalCenter
            width: MastersThreadLooks.dot
            height: MastersThreadLooks.dot
            radius: width / 2
            color: root.model.tint
        }
        Text {
            id: head
            objectName: "pulseHead"
            anchors.left: dot.right
            anchors.leftMargin: MastersThreadLooks.pulseSpacing
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: root.model.head
            font: MastersThreadLooks.pulseHeadFont
            color: root.Environment.palette.primary
        }
        Text {
            id: snippet
            objectName: "pulseSnippet"
            anchors.left: head.right
            anchors.leftMargin: MastersThreadLooks.pulseSpacing
            anchors.right: project.left
            anchors.rightMargin: MastersThreadLooks.pulseSpacing + MastersThreadLooks.pulseGap
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: root.model.snippet
            font: MastersThreadLooks.pulseSnippetFont
            color: root.Environment.palette.secondary
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Text {
            id: project
            objectName: "pulseProject"
            anchors.right: chevron.left
            anchors.rightMargin: MastersThreadLooks.pulseSpacing
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: root.model.project
            font: MastersThreadLooks.pulseProjectFont
            color: root.Environment.palette.muted
        }
        Symbol {
            id: chevron
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            name: MastersThreadLooks.chevronSymbol
            size: MastersThreadLooks.pulseChevronFont.pixelSize
            color: root.Environment.palette.muted
        }
    }

    background: Rectangle {
        radius: height / 2
        color: root.model.fill
        border.width: MastersThreadLooks.pulseBorderWidth
        border.color: root.model.border
    }
}
