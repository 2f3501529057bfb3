import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import HelvaneUI

// One open pull request as a chip: its number, its title and the state of
// its checks in the chip's tone. `chip` is a pull-request row of
// `RepositoryTree` (number, title, tone, border, symbol, word).
Item {
    id: root

    property var chip: ({})

    implicitWidth: line.implicitWidth + 2 * RepositoryTreeLooks.chipPaddingH
    implicitHeight: RepositoryTreeLooks.chipTop + line.implicitHeight + 2 * RepositoryTreeLooks.chipPaddingV

    Item {
        id: face
        y: RepositoryTreeLooks.chipTop
        width: root.width
        height: root.height - y

        SmoothShape {
            anchors.fill: parent
            ShapePath {
                fillColor: RepositoryTreeLooks.chipFill
                strokeColor: "transparent"
                PathSvg { path: ShapePaths.roundedRect(face.width, face.height, RepositoryTreeLooks.chipRadius) }
            }
            ShapePath {
                fillColor: root.chip.border ?? "transparent"
                fillRule: ShapePath.OddEvenFill
                strokeColor: "transparent"
                PathSvg {
                    path: ShapePaths.innerBorder(face.width, face.height, RepositoryTreeLooks.chipRadius,
                                                 RepositoryTreeLooks.chipEdgeWidth)
                }
            }
        }
        RowLayout {
            id: line
            x: RepositoryTreeLooks.chipPaddingH
            width: face.width - 2 * RepositoryTreeLooks.chipPaddingH
            anchors.verticalCenter: parent.verticalCenter
            spacing: RepositoryTreeLooks.chipSpacing

            Symbol {
                name: "arrow.triangle.pull"
                size: RepositoryTreeLooks.smallSymbolSize
                color: root.Environment.palette.secondary
            }
            Text {
                objectName: "pullNumber"
                textFormat: Text.PlainText
                text: root.chip.number ?? ""
                font: RepositoryTreeLooks.numberFont
                color: root.Environment.palette.primary
            }
            Text {
                objectName: "pullTitle"
                Layout.fillWidth: true
                Layout.preferredWidth: Math.ceil(implicitWidth)
                Layout.maximumWidth: Math.ceil(implicitWidth)
                textFormat: Text.PlainText
                text: root.chip.title ?? ""
                font: RepositoryTreeLooks.chipTitleFont
                color: root.Environment.palette.primary
                opacity: RepositoryTreeLooks.chipTitleOpacity
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Item {
                Layout.fillWidth: true
                Layout.minimumWidth: RepositoryTreeLooks.chipLeastGap
            }
            Row {
                spacing: RepositoryTreeLooks.chipStatusSpacing
                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: root.chip.symbol ?? "clock.fill"
                    size: RepositoryTreeLooks.smallSymbolSize
                    color: root.chip.tone ?? "transparent"
                }
                Text {
                    objectName: "pullWord"
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: root.chip.word ?? ""
                    font: RepositoryTreeLooks.chipWordFont
                    color: root.chip.tone ?? "transparent"
                }
            }
        }
    }
}
