import QtQuick
import HelvaneUI

// The pictures, videos and sounds an AI put on a canvas, as tiles laid out
// by the block's style: "hero" (two, one above the other), "strip" (six
// side by side) or a grid (two or three to a row). Every tile is as high
// as the style says and shares its row's width with the others.
Item {
    id: root

    property canvasblock block
    property canvasshelldata shellData
    property canvascontext context
    property string style

    implicitHeight: rows.implicitHeight

    MediaBlockModel {
        id: media
        block: root.block
        style: root.style
        context: root.context
        staticRender: root.Environment.isStaticRender
    }

    Column {
        id: rows
        width: root.width
        spacing: MediaBlockLooks.spacing

        Repeater {
            model: media.rows

            // Qt 6.4's linter does not see the ids of the enclosing file inside an
            // inline delegate; they resolve at run time.
            // qmllint disable unqualified
            Row {
                id: row
                objectName: "mediaRow"
                required property var modelData
                spacing: MediaBlockLooks.spacing

                Repeater {
                    model: row.modelData
                    MediaTile {
                        required property var modelData
                        objectName: "mediaTile" + modelData.index
                        tile: modelData
                        width: media.tileWidth(root.width, row.modelData.length)
                        height: media.tileHeight
                        onOpened: media.open(modelData.index)
                    }
                }
            }
            // qmllint enable unqualified
        }
    }
}
