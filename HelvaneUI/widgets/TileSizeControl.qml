import QtQuick
import QtQuick.Controls
import HelvaneUI

// The size control of a tile in Arrange mode: S, M and L set its span, the
// crossed eye hides it; the current span is lit.
Rectangle {
    id: root

    property WidgetBoardModel board
    property string tileId
    property int span

    implicitWidth: buttons.implicitWidth + 2 * WidgetBoardLooks.controlPadding
    implicitHeight: buttons.implicitHeight + 2 * WidgetBoardLooks.controlPadding
    radius: height / 2
    color: WidgetBoardLooks.controlFill

    Row {
        id: buttons
        anchors.centerIn: parent
        spacing: WidgetBoardLooks.controlSpacing

        Repeater {
            model: root.board ? root.board.spanLabels : []

            // qmllint disable unqualified
            Rectangle {
                id: sizeButton
                required property string modelData
                required property int index
                readonly property bool chosen: root.span === index + 1
                objectName: "tileSize" + modelData
                width: WidgetBoardLooks.buttonWidth
                height: WidgetBoardLooks.buttonHeight
                radius: height / 2
                color: chosen ? WidgetBoardLooks.chosenFill : WidgetBoardLooks.otherFill
                Accessible.role: Accessible.Button
                Accessible.name: modelData

                Text {
                    anchors.centerIn: parent
                    text: sizeButton.modelData
                    textFormat: Text.PlainText
                    font: WidgetBoardLooks.sizeFont
                    color: sizeButton.chosen ? WidgetBoardLooks.chosenLetter : WidgetBoardLooks.tileInk.primary
                }
                TapHandler {
                    enabled: !root.Environment.isStaticRender
                    onTapped: root.board.setSpan(root.tileId, sizeButton.index + 1)
                }
            }
        }
        Rectangle {
            objectName: "tileHide"
            width: WidgetBoardLooks.buttonWidth
            height: WidgetBoardLooks.buttonHeight
            radius: height / 2
            color: WidgetBoardLooks.otherFill
            Accessible.role: Accessible.Button
            Accessible.name: root.board ? root.board.hideText : ""

            Symbol {
                anchors.centerIn: parent
                name: "eye.slash"
                size: WidgetBoardLooks.hideSymbolSize
                color: WidgetBoardLooks.tileInk.primary
            }
            TapHandler {
                enabled: !root.Environment.isStaticRender
                onTapped: root.board.hide(root.tileId)
            }
            HoverHandler { id: hover }
            ToolTip.visible: hover.HoverMoves.pointed
            ToolTip.text: root.board ? root.board.hideText : ""
        }
    }
}
