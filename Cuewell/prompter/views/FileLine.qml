import QtQuick
import QtQuick.Layouts
import HelvaneUI
import Cuewell

// The bottom line of the tidy form's card: a drop icon, the talk's deck
// chip in script mode, the call's files (scrolling sideways) or a hint to
// drop some, and the files summary.
RowLayout {
    id: root

    property SetupCardModel model: SetupCardModel {}
    readonly property var line: model.fileLine
    readonly property var sizes: SetupLook.sizes
    readonly property bool files: line.chips.length > 0

    implicitHeight: sizes.lineHeight
    spacing: sizes.lineSpacing

    Symbol {
        objectName: "dropIcon"
        Layout.leftMargin: root.sizes.linePaddingH
        name: root.line.symbol
        size: root.sizes.lineSymbolSize
        color: root.line.symbolColour
    }
    HostView {
        visible: !root.files
        view: root.line.deckChip
    }
    Flickable {
        objectName: "fileStrip"
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: root.files
        clip: true
        interactive: !root.Environment.isStaticRender
        flickableDirection: Flickable.HorizontalFlick
        contentWidth: strip.implicitWidth
        contentHeight: height
        boundsBehavior: Flickable.StopAtBounds

        Row {
            id: strip
            anchors.verticalCenter: parent.verticalCenter
            spacing: root.sizes.stripSpacing
            HostView {
                anchors.verticalCenter: parent.verticalCenter
                view: root.line.deckChip
            }
            Repeater {
                model: root.line.chips
                // Qt 6.4's linter does not see the ids of the enclosing file inside an
                // inline delegate; they resolve at run time.
                // qmllint disable unqualified
                delegate: FileChip {
                    required property var modelData
                    anchors.verticalCenter: parent.verticalCenter
                    file: modelData
                    colour: modelData.colour
                    tooltip: modelData.tooltip
                    color: root.line.chipFill
                    removeColour: root.line.removeColour
                    removeSymbol: root.line.removeSymbol
                    onRemove: (file) => root.model.removeFile(file)
                }
            }
        }
    }
    Text {
        objectName: "dropHint"
        Layout.fillWidth: true
        visible: !root.files
        textFormat: Text.PlainText
        text: root.line.hint
        color: root.line.hintColour
        font.family: Fonts.family
        font.pixelSize: Math.round(root.sizes.lineHintSize)
        maximumLineCount: 1
        elide: Text.ElideRight
    }
    Text {
        objectName: "summary"
        Layout.rightMargin: root.sizes.linePaddingH
        visible: root.line.summary.length > 0
        textFormat: Text.PlainText
        text: root.line.summary
        color: root.line.summaryColour
        font.family: Fonts.family
        font.pixelSize: Math.round(root.sizes.summarySize)
        font.weight: Font.Medium
        maximumLineCount: 1
    }
    Item {
        visible: root.line.summary.length === 0
        implicitWidth: root.sizes.linePaddingH - root.sizes.lineSpacing
    }
}
