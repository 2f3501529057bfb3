import QtQuick
import HelvaneUI

// A whole research answer on the result card: how it came, the question,
// the summary, the findings each marked with a source number, and every
// source.
ResultSurface {
    id: root

    // A research payload.
    property resultpayload payload
    readonly property var research: ResultBlockLooks.research(payload, Environment.palette)

    Column {
        id: answer
        width: parent.width
        spacing: root.research.spacing

        PlainText {
            objectName: "researchDeliveredVia"
            visible: root.research.hasDeliveredVia
            width: answer.width
            text: root.research.deliveredVia
            font: root.research.deliveredViaFont
            color: root.research.mutedColor
        }
        PlainText {
            objectName: "researchQuestion"
            width: answer.width
            text: root.research.question
            font: root.research.questionFont
            color: root.research.primaryColor
        }
        PlainText {
            objectName: "researchSummary"
            width: answer.width
            text: root.research.summary
            font: root.research.summaryFont
            color: root.research.primaryColor
            lineHeightMode: Text.FixedHeight
            lineHeight: root.research.summaryLineHeight
        }
        // Qt 6.4's linter does not see the ids of the enclosing file inside an
        // inline delegate; they resolve at run time.
        // qmllint disable unqualified
        Repeater {
            model: root.research.findings

            Item {
                id: finding
                required property var modelData
                required property int index

                objectName: "researchFinding" + index
                width: answer.width
                height: Math.max(bullet.height, findingText.height, marker.y + marker.height)

                Text {
                    id: bullet
                    textFormat: Text.PlainText
                    text: finding.modelData.bullet
                    font: root.research.bulletFont
                    color: root.research.mutedColor
                }
                PlainText {
                    id: findingText
                    objectName: "researchFindingText"
                    x: bullet.width + root.research.findingSpacing
                    width: Math.min(implicitWidth, Math.max(0, answer.width - x - marker.width
                                                                - root.research.findingSpacing))
                    text: finding.modelData.text
                    font: root.research.findingFont
                    color: root.research.findingColor
                }
                Text {
                    id: marker
                    objectName: "researchMarker"
                    x: findingText.x + findingText.width + root.research.findingSpacing
                    y: findingText.baselineOffset - baselineOffset
                    textFormat: Text.PlainText
                    text: finding.modelData.marker
                    font: root.research.markerFont
                    color: root.research.mutedColor
                }
            }
        }
        Rectangle {
            objectName: "researchDivider"
            width: answer.width
            height: root.research.dividerHeight
            color: root.research.divider
        }
        Repeater {
            model: root.research.sources

            SourceRow {
                required property var modelData
                required property int index
                objectName: "researchSource" + index
                width: answer.width
                row: modelData
                metrics: root.research.row
            }
        }
    }
}
