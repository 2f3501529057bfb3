import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import HelvaneUI

// One branch of the repository tree: its name with the marks of its
// upstream and the age of its last commit, and the commit's subject under
// it. A lit branch stands on a glowing rounded fill and pulses when shown.
// `row` is a branch row of `RepositoryTree`.
HighlightPulse {
    id: root

    property var row: ({})
    readonly property bool lit: row.lit === true
    readonly property real padH: lit ? RepositoryTreeLooks.litPaddingH : 0
    readonly property real padV: lit ? RepositoryTreeLooks.litPaddingV : 0

    objectName: "branchRow"
    on: lit
    implicitWidth: info.implicitWidth + 2 * padH
    implicitHeight: info.implicitHeight + 2 * padV

    SoftShadow {
        anchors.fill: parent
        visible: root.lit
        color: RepositoryTreeLooks.litGlow
        blur: RepositoryTreeLooks.litGlowRadius
        offsetY: 0
        radius: RepositoryTreeLooks.litRadius
    }
    SmoothShape {
        anchors.fill: parent
        visible: root.lit
        ShapePath {
            fillColor: RepositoryTreeLooks.litFill
            strokeColor: "transparent"
            PathSvg { path: ShapePaths.roundedRect(root.width, root.height, RepositoryTreeLooks.litRadius) }
        }
        ShapePath {
            fillColor: RepositoryTreeLooks.litEdge
            fillRule: ShapePath.OddEvenFill
            strokeColor: "transparent"
            PathSvg {
                path: ShapePaths.innerBorder(root.width, root.height, RepositoryTreeLooks.litRadius,
                                             RepositoryTreeLooks.litEdgeWidth)
            }
        }
    }

    Column {
        id: info
        x: root.padH
        y: root.padV
        width: root.width - 2 * root.padH
        spacing: RepositoryTreeLooks.branchSpacing

        RowLayout {
            width: parent.width
            spacing: RepositoryTreeLooks.nameSpacing

            Text {
                objectName: "branchName"
                Layout.fillWidth: true
                Layout.preferredWidth: Math.ceil(implicitWidth)
                Layout.maximumWidth: Math.ceil(implicitWidth)
                textFormat: Text.PlainText
                text: root.row.name ?? ""
                font: root.row.current === true ? RepositoryTreeLooks.currentNameFont : RepositoryTreeLooks.nameFont
                color: root.row.remoteOnly === true ? root.Environment.palette.secondary
                                                    : root.Environment.palette.primary
                elide: Text.ElideMiddle
                maximumLineCount: 1
            }
            Symbol {
                objectName: "branchCloud"
                visible: root.row.remoteOnly === true
                name: "icloud"
                size: RepositoryTreeLooks.smallSymbolSize
                color: root.Environment.palette.muted
            }
            SyncPill {
                objectName: "branchSync"
                visible: root.row.sync === true
                ahead: root.row.ahead ?? ""
                behind: root.row.behind ?? ""
            }
            Text {
                objectName: "branchGone"
                visible: root.row.gone === true
                textFormat: Text.PlainText
                text: root.row.goneText ?? ""
                font: RepositoryTreeLooks.goneFont
                color: root.Environment.palette.muted
            }
            Item {
                Layout.fillWidth: true
                Layout.minimumWidth: RepositoryTreeLooks.leastGap
            }
            Text {
                objectName: "branchAge"
                textFormat: Text.PlainText
                text: root.row.age ?? ""
                font: RepositoryTreeLooks.ageFont
                color: root.Environment.palette.muted
                maximumLineCount: 1
            }
        }
        Text {
            objectName: "branchSubject"
            width: parent.width
            textFormat: Text.PlainText
            text: root.row.subject ?? ""
            font: RepositoryTreeLooks.subjectFont
            color: root.Environment.palette.secondary
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
}
