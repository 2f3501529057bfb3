import QtQuick
import QtQuick.Controls
import HelvaneUI

// Why sending is held back, read out as one line: the warning mark, the
// host's reason (or that the AI is not reachable, and that a turn waits),
// and the host's ways out, "Use this computer" and "Reconnect".
Item {
    id: root

    property ComposerModel model: ComposerModel {}

    objectName: "composerBlocked"
    implicitHeight: Math.max(reason.implicitHeight, buttons.implicitHeight)
    Accessible.role: Accessible.StaticText
    Accessible.name: model.blockedText

    Symbol {
        id: mark
        x: ComposerLooks.linePadding
        anchors.verticalCenter: parent.verticalCenter
        name: ComposerLooks.warningSymbol
        size: ComposerLooks.lineSymbolSize
        color: ComposerLooks.warning
    }
    Text {
        id: reason
        objectName: "composerBlockedText"
        x: mark.x + mark.width + ComposerLooks.blockedSpacing
        width: Math.max(0, buttons.x - x - ComposerLooks.linePadding)
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        text: root.model.blockedText
        font: ComposerLooks.lineFont
        color: root.Environment.palette.secondary
        elide: Text.ElideRight
        maximumLineCount: 1
    }
    Row {
        id: buttons
        x: root.width - width - ComposerLooks.linePadding
        anchors.verticalCenter: parent.verticalCenter
        spacing: ComposerLooks.blockedSpacing

        MastersPlainButton {
            objectName: "composerSendHere"
            visible: text.length > 0
            text: root.model.sendHereTitle
            font: ComposerLooks.lineFont
            ink: root.Environment.palette.primary
            ToolTip.text: root.model.sendHereHelp
            ToolTip.visible: HoverMoves.pointed
            onClicked: root.model.answerHere()
        }
        MastersPlainButton {
            objectName: "composerReconnect"
            visible: text.length > 0
            text: root.model.reconnectTitle
            font: ComposerLooks.lineFont
            ink: root.Environment.palette.primary
            onClicked: root.model.reconnect()
        }
    }
}
