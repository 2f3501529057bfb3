import QtQuick
import HelvaneUI

// The visuals under a chat answer: one chip per canvas naming it, which
// opens the canvas below it and closes it again. Several may be open; two
// canvases with one key open and close together. Which are open is kept by
// the page's rows (`open`, keys mapped to true), so the block shows them as
// the user left them when its row is made again; a press of a chip asks
// for its key to be toggled. A canvas reveals its blocks on its first
// showing; the rows keep which were drawn whole (`seen`), and made again
// those show whole at once, and the order the user dragged a canvas's
// blocks into (`arrangements`), which a canvas made again keeps.
Column {
    id: root

    // The chips of `ChatRows`: `key`, `label`, `canvas`, `openHelp`, `closedHelp`.
    property var visuals: []
    property canvasshelldata shellData
    property var open: ({})
    property var seen: ({})
    // The keys of the canvases whose blocks the user moved, each mapped to
    // the block positions in their order.
    property var arrangements: ({})

    signal toggled(string key)
    signal drawnWhole(string key)
    signal arranged(string key, var order)

    objectName: "chatVisuals"
    spacing: ChatLooks.visualsSpacing

    Repeater {
        model: root.visuals
        // The linter does not see this file's ids inside the delegate; they
        // resolve at run time.
        // qmllint disable unqualified
        delegate: Column {
            id: visual
            required property var modelData
            readonly property bool opened: root.open[modelData.key] === true

            objectName: "chatVisual:" + modelData.key
            width: root.width
            spacing: ChatLooks.canvasTop

            ChatCapsuleButton {
                objectName: "chatVisualChip"
                symbol: "rectangle.3.group"
                symbolSize: ChatLooks.chipSymbolSize
                title: visual.modelData.label
                titleFont: ChatLooks.chipFont
                titleColor: root.Environment.palette.primary
                trailingSymbol: visual.opened ? "chevron.up" : "chevron.down"
                paddingH: ChatLooks.chipPaddingH
                paddingV: ChatLooks.chipPaddingV
                help: visual.opened ? visual.modelData.openHelp : visual.modelData.closedHelp
                onClicked: root.toggled(visual.modelData.key)
            }
            Loader {
                objectName: "chatVisualCanvas"
                width: visual.width
                active: visual.opened
                visible: active
                sourceComponent: CanvasBlocksView {
                    width: visual.width
                    view: visual.modelData.canvas
                    shellData: root.shellData
                    showTitle: false
                    from: CanvasColumnModel.Top
                    shownBefore: root.seen[visual.modelData.key] === true
                    arrangement: root.arrangements[visual.modelData.key] ?? null
                    onRevealed: root.drawnWhole(visual.modelData.key)
                    onArrangedByHand: root.arranged(visual.modelData.key, arrangement)
                }
            }
        }
        // qmllint enable unqualified
    }
}
