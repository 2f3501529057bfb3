import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Shapes
import HelvaneUI
import Cuewell

// The full form's row of the call's files in a dashed frame: a chip per
// file with its size, or a hint to drop some, and the files summary.
Item {
    id: root

    property SetupCardModel model: SetupCardModel {}
    readonly property var row: model.fileRow
    readonly property var sizes: SetupLook.sizes

    implicitHeight: sizes.rowHeight

    Shape {
        anchors.fill: parent
        ShapePath {
            fillColor: "transparent"
            strokeColor: root.row.frameColour
            strokeWidth: 1
            strokeStyle: ShapePath.DashLine
            dashPattern: [root.sizes.rowDash, root.sizes.rowDash]
            capStyle: ShapePath.FlatCap
            joinStyle: ShapePath.MiterJoin
            PathSvg { path: SetupLook.roundedRect(root.width, root.height, root.sizes.cardRadius) }
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: root.sizes.rowPaddingH
        anchors.rightMargin: root.sizes.rowPaddingH
        spacing: root.sizes.rowSpacing
        clip: true

        Symbol {
            id: dropSymbol
            objectName: "rowDropIcon"
            visible: root.row.empty
            name: root.row.emptySymbol
            size: root.sizes.rowSymbolSize
            color: root.row.emptyColour
        }
        Text {
            objectName: "rowHint"
            visible: root.row.empty
            textFormat: Text.PlainText
            text: root.row.emptyHint
            color: root.row.emptyColour
            font.family: Fonts.family
            font.pixelSize: Math.round(root.sizes.rowHintSize)
            maximumLineCount: 1
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
        Repeater {
            model: root.row.chips
            // Qt 6.4's linter does not see the ids of the enclosing file inside an
            // inline delegate; they resolve at run time.
            // qmllint disable unqualified
            delegate: FileChip {
                required property var modelData
                file: modelData
                size: modelData.size
                colour: root.row.chipColour
                color: root.row.chipFill
                paddingH: root.sizes.rowChipPaddingH
                paddingV: root.sizes.rowChipPaddingV
                removeColour: root.row.removeColour
                removeSymbol: root.row.removeSymbol
                onRemove: (file) => root.model.removeFile(file)
            }
        }
        Item {
            Layout.fillWidth: true
            visible: !root.row.empty
        }
        Row {
            objectName: "rowSummary"
            visible: root.row.summary.length > 0
            spacing: root.sizes.chipSpacing

            HoverHandler {
                id: hover
                enabled: !root.Environment.isStaticRender
            }
            ToolTip.visible: hover.HoverMoves.pointed
            ToolTip.text: root.row.summaryHelp

            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: root.row.summarySymbol
                size: root.sizes.summarySize
                color: root.row.summaryColour
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: root.row.summary
                color: root.row.summaryColour
                font.family: Fonts.family
                font.pixelSize: Math.round(root.sizes.summarySize)
                font.weight: Font.Medium
                maximumLineCount: 1
            }
        }
    }
}
