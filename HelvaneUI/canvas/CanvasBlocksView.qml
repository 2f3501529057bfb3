import QtQuick
import QtQuick.Controls
import HelvaneUI

// A canvas as a column of its blocks, 12 apart: the title when asked for,
// then each block (or only those at `indices`, in that order), revealed one
// after another when a new canvas arrives; a canvas `shownBefore` in its
// place shows them all at once, and `revealed` says when every block of a
// canvas has come in. A block is moved by dragging the handle that shows
// on hover, or by pressing on it for 0.3 s and dragging; the others spring
// to their slots. The order so made is `arrangement`, which a view that
// makes the column again gives back. The column draws no card of its own.
Item {
    id: root

    property canvasview view
    property canvasshelldata shellData
    property canvascontext context
    // A list of block positions, or null for every block.
    property var indices: null
    property bool showTitle: true
    property int from: CanvasColumnModel.Top
    property alias shownBefore: columnModel.shownBefore
    // The block positions in the order the user dragged them into, or null.
    property alias arrangement: columnModel.arrangement
    readonly property CanvasColumnModel model: columnModel

    signal revealed()
    // The user dropped a block they dragged: `arrangement` is the new order.
    signal arrangedByHand()

    implicitHeight: rows.y + columnModel.contentHeight

    CanvasColumnModel {
        id: columnModel
        canvas: root.view
        indices: root.indices
        from: root.from
        reduceMotion: root.Environment.reduceMotion
        staticRender: root.Environment.isStaticRender
        onArrangedByHand: root.arrangedByHand()
        onEnteredChanged: {
            if (entered) {
                root.revealed();
            }
        }
    }
    Component.onCompleted: columnModel.start()

    Text {
        id: title
        objectName: "canvasTitle"
        readonly property bool shown: root.showTitle && root.view.hasTitle
        width: root.width
        opacity: shown ? 1 : 0
        visible: opacity > 0
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        text: root.view.title
        font: columnModel.titleFont
        color: root.Environment.palette.primary
        // A still picture shows the title at once.
        Behavior on opacity {
            enabled: !root.Environment.isStaticRender
            NumberAnimation {
                duration: columnModel.revisionMotion.duration
                easing: columnModel.revisionMotion.easing
            }
        }
    }

    Item {
        id: rows
        y: title.shown ? title.implicitHeight + columnModel.spacing : 0
        width: root.width
        height: columnModel.contentHeight

        Repeater {
            model: columnModel.rowCount

            // Qt 6.4's linter does not see the ids of the enclosing file inside an
            // inline delegate; they resolve at run time.
            // qmllint disable unqualified
            CanvasColumnRow {
                required property int index
                objectName: "columnRow"
                width: rows.width
                position: index
                column: columnModel
                block: index < columnModel.blocks.length ? columnModel.blocks[index] : root.view.block(index)
                shellData: root.shellData
                context: root.context
            }
        }
    }
}
