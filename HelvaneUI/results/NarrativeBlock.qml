import QtQuick
import HelvaneUI

// The written part of a result: an optional heading, the paragraphs, the
// numbered findings and what the agent is unsure of. Every text is its own
// item for assistive technology.
Column {
    id: root

    // A narrative payload.
    property resultpayload payload
    property bool compact: false
    readonly property var look: ResultBlockLooks.narrative(payload, compact, Environment.palette)

    spacing: look.spacing

    PlainText {
        objectName: "narrativeHeading"
        visible: root.look.hasHeading
        width: root.width
        text: root.look.heading
        font: root.look.headingFont
        color: root.look.headingColor
    }
    // Qt 6.4's linter does not see the ids of the enclosing file inside an
    // inline delegate; they resolve at run time.
    // qmllint disable unqualified
    Repeater {
        model: root.look.paragraphs

        PlainText {
            required property string modelData
            objectName: "narrativeParagraph"
            width: root.width
            text: modelData
            font: root.look.paragraphFont
            color: root.look.paragraphColor
            lineHeightMode: Text.FixedHeight
            lineHeight: root.look.paragraphLineHeight
        }
    }
    Column {
        objectName: "narrativeFindings"
        visible: root.look.findings.length > 0
        width: root.width
        spacing: root.look.findingSpacing

        Repeater {
            model: root.look.findings

            Item {
                id: finding
                required property var modelData
                required property int index
                // How far the badge's number sits below the finding's first
                // baseline when both start at the top; the lower one moves.
                readonly property real offset: findingText.baselineOffset - (number.y + number.baselineOffset)

                objectName: "narrativeFinding" + index
                width: root.width
                height: Math.max(badge.y + badge.height, findingText.y + findingText.height)

                Rectangle {
                    id: badge
                    y: Math.max(0, finding.offset)
                    width: root.look.badgeSide
                    height: root.look.badgeSide
                    radius: width / 2
                    antialiasing: true
                    color: root.look.badgeFill

                    Text {
                        id: number
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: finding.modelData.number
                        font: root.look.badgeFont
                        color: root.look.badgeText
                    }
                }
                PlainText {
                    id: findingText
                    objectName: "narrativeFindingText"
                    x: badge.width + root.look.findingRowSpacing
                    y: Math.max(0, -finding.offset)
                    width: Math.max(0, root.width - x)
                    text: finding.modelData.text
                    font: root.look.findingFont
                    color: root.look.findingColor
                }
            }
        }
    }
    Column {
        objectName: "narrativeUncertainties"
        visible: root.look.uncertainties.length > 0
        width: root.width
        spacing: root.look.uncertaintySpacing

        PlainText {
            width: parent.width
            text: root.look.uncertainHeading
            font: root.look.uncertainFont
            color: root.look.uncertainColor
        }
        Repeater {
            model: root.look.uncertainties

            PlainText {
                required property string modelData
                objectName: "narrativeUncertainty"
                width: root.width
                text: modelData
                font: root.look.uncertaintyFont
                color: root.look.uncertaintyColor
            }
        }
    }
}
