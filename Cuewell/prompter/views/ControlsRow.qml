import QtQuick
import HelvaneUI
import Cuewell

// The controls row of a call in meeting mode: the four switches, a thin
// divider, Look once and Explain, the private question field and the
// model that answers. Pointing at a control names it in the view's hint.
Item {
    id: root

    property PrompterViewModel model: PrompterViewModel {}
    property bool bare: false
    readonly property var controls: model.controls

    implicitHeight: PanelLook.rowHeight

    Row {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        spacing: PanelLook.rowSpacing

        Repeater {
            model: root.controls.chips
            // Qt 6.4's linter does not see the ids of the enclosing file inside an
            // inline delegate; they resolve at run time.
            // qmllint disable unqualified
            Row {
                id: entry
                required property var modelData
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                spacing: PanelLook.rowSpacing
                Rectangle {
                    visible: entry.modelData.dividerBefore
                    anchors.verticalCenter: parent.verticalCenter
                    width: PanelLook.dividerWidth
                    height: PanelLook.dividerHeight
                    color: root.controls.dividerColour
                }
                Chip {
                    id: chip
                    anchors.verticalCenter: parent.verticalCenter
                    text: entry.modelData.title
                    symbol: entry.modelData.symbol
                    on: entry.modelData.on
                    keys: entry.modelData.keys
                    bare: root.bare
                    onClicked: root.model.press(entry.modelData.press)
                    HoverMoves.onPointedChanged: root.model.tell(chip.HoverMoves.pointed, entry.modelData.hintKey)
                }
            }
        }

        Rectangle {
            id: field
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(PanelLook.askWidth, row.width - x - (modelName.visible ? modelName.width + row.spacing : 0))
            height: ask.implicitHeight + 2 * PanelLook.fieldPaddingV
            radius: height / 2
            color: root.controls.fieldColour

            HoverHandler {
                id: askHover
                enabled: !root.Environment.isStaticRender
                HoverMoves.onPointedChanged: root.model.tell(askHover.HoverMoves.pointed, "ask")
            }

            Row {
                anchors.fill: parent
                anchors.leftMargin: PanelLook.fieldPaddingH
                anchors.rightMargin: PanelLook.fieldPaddingH
                spacing: PanelLook.fieldSpacing
                Symbol {
                    id: askSymbol
                    anchors.verticalCenter: parent.verticalCenter
                    name: root.controls.askSymbol
                    size: PanelLook.askSymbolSize
                    color: Environment.palette.muted
                    SequentialAnimation on opacity {
                        running: root.controls.thinking && !root.Environment.reduceMotion
                                 && !root.Environment.isStaticRender
                        loops: Animation.Infinite
                        alwaysRunToEnd: true
                        NumberAnimation { to: PanelLook.pulseLow; duration: PanelLook.pulseMotion.duration; easing: PanelLook.pulseMotion.easing }
                        NumberAnimation { to: 1; duration: PanelLook.pulseMotion.duration; easing: PanelLook.pulseMotion.easing }
                    }
                }
                AdaptiveTextField {
                    id: ask
                    objectName: "question"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - askSymbol.width - parent.spacing
                    placeholder: root.controls.askPlaceholder
                    onTextChanged: root.model.question = ask.text
                    onSubmitted: root.model.submitQuestion()
                }
                // The field shows the question the model holds: a submit
                // empties both at once.
                Binding {
                    target: ask
                    property: "text"
                    value: root.model.question
                }
            }
        }

        PlainText {
            id: modelName
            anchors.verticalCenter: parent.verticalCenter
            visible: text.length > 0
            text: root.controls.model
            wrapMode: Text.NoWrap
            elide: Text.ElideNone
            color: Environment.palette.muted
            font.family: Fonts.family
            font.pixelSize: Math.round(PanelLook.modelSize)
            font.weight: Font.Medium
        }
    }
}
