import QtQuick
import QtQuick.Controls
import HelvaneUI

// A result's pills: its verification, a failed or partial state, an
// availability other than available (its help text shown on hover) and
// the archive mark.
Row {
    id: root

    // The result's row; only its record is read.
    property resultrow result
    readonly property var pills: ResultSurfaceLooks.badges(result, Environment.palette)

    spacing: ResultSurfaceLooks.badgeSpacing

    // Qt 6.4's linter does not see the ids of the enclosing file inside an
    // inline delegate; they resolve at run time.
    // qmllint disable unqualified
    Repeater {
        model: root.pills

        StatusPill {
            id: pill
            required property var modelData
            objectName: "badge:" + modelData.text
            anchors.verticalCenter: parent.verticalCenter
            text: modelData.text
            symbol: modelData.symbol
            color: modelData.color
            ToolTip.visible: hover.HoverMoves.pointed && modelData.help.length > 0
            ToolTip.text: modelData.help

            HoverHandler {
                id: hover
                enabled: pill.modelData.help.length > 0
            }
        }
    }
}
