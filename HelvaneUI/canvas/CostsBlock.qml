import QtQuick
import HelvaneUI

// A project's costs of this month from the host's ledger: the totals per
// currency, largest first, with the month; the main currency's weeks as
// bars that rise once the first load is in; one card per cost line; and
// the AI tokens used.
Item {
    id: root

    property canvasblock block
    property canvasshelldata shellData
    property canvascontext context
    property string project
    readonly property var content: model.content
    // From 0 to 1 (past it while the spring overshoots) as the bars rise.
    property real rise: model.grown ? 1 : 0

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    Behavior on rise {
        enabled: !root.Environment.isStaticRender
        NumberAnimation {
            duration: CostsLooks.barRise.duration
            easing: CostsLooks.barRise.easing
        }
    }

    CostsModel {
        id: model
        project: root.project
        context: root.context
        staticRender: root.Environment.isStaticRender
        shown: root.visible
    }

    Column {
        id: column
        width: root.width

        Row {
            objectName: "costsReading"
            visible: !model.hasContent
            spacing: CostsLooks.readingSpacing
            Spinner { anchors.verticalCenter: parent.verticalCenter }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: model.readingText
                font: CostsLooks.readingFont
                color: root.Environment.palette.secondary
            }
        }
        Text {
            objectName: "costsEmpty"
            visible: model.hasContent && root.content.empty === true
            width: parent.width
            textFormat: Text.PlainText
            text: root.content.emptyText ?? ""
            font: CostsLooks.readingFont
            color: root.Environment.palette.muted
            wrapMode: Text.Wrap
        }
        Column {
            objectName: "costsContent"
            visible: model.hasContent && root.content.empty !== true
            width: parent.width
            spacing: CostsLooks.spacing

            Flow {
                width: parent.width
                spacing: CostsLooks.totalsSpacing
                Repeater {
                    model: root.content.totals ?? []
                    // qmllint disable unqualified
                    Text {
                        required property string modelData
                        objectName: "costsTotal"
                        textFormat: Text.PlainText
                        text: modelData
                        font: CostsLooks.totalFont
                        color: root.Environment.palette.primary
                    }
                    // qmllint enable unqualified
                }
                Text {
                    objectName: "costsMonth"
                    topPadding: CostsLooks.monthDrop
                    textFormat: Text.PlainText
                    text: root.content.monthLabel ?? ""
                    font: CostsLooks.monthFont
                    color: root.Environment.palette.secondary
                }
            }
            CanvasChart {
                objectName: "costsChart"
                visible: root.content.hasChart === true
                width: parent.width
                chartHeight: CostsLooks.chartHeight
                risesOnShow: false
                rise: root.rise
                unit: root.content.unit ?? ""
                points: root.content.weeks ?? []
                context: root.context
            }
            Grid {
                objectName: "costsCards"
                width: parent.width
                columns: CostsLooks.cardColumns(width)
                columnSpacing: CostsLooks.cardSpacing
                rowSpacing: CostsLooks.cardSpacing
                Repeater {
                    model: root.content.cards ?? []
                    // qmllint disable unqualified
                    CanvasCard {
                        required property var modelData
                        objectName: "costsCard"
                        width: CostsLooks.cardWidth(parent.width)
                        card: modelData
                        context: root.context
                    }
                    // qmllint enable unqualified
                }
            }
            Text {
                objectName: "costsTokens"
                visible: root.content.hasTokens === true
                width: parent.width
                textFormat: Text.PlainText
                text: root.content.tokenLine ?? ""
                font: CostsLooks.tokenFont
                color: root.Environment.palette.secondary
                wrapMode: Text.Wrap
            }
        }
    }
}
