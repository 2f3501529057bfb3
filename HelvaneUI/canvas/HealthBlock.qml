import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import HelvaneUI

// The platform's health checks: a summary of what needs fixing with a
// control to check again, a card for each check not in order with its
// cause, its effect and a button that asks the host to fix it, and the
// checks in order as chips.
Item {
    id: root

    property canvasblock block
    property canvasshelldata shellData
    property canvascontext context

    // The summary's symbol, colour and text (a map from C++).
    readonly property var summary: healthModel.summary

    implicitHeight: healthModel.loaded ? content.implicitHeight : reading.implicitHeight

    HealthModel {
        id: healthModel
        context: root.context
        staticRender: root.Environment.isStaticRender
        shown: root.visible
    }

    Row {
        id: reading
        objectName: "healthReading"
        visible: !healthModel.loaded
        spacing: HealthBlockLooks.readingSpacing
        Spinner { anchors.verticalCenter: parent.verticalCenter }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: HealthBlockLooks.checkingText
            font: HealthBlockLooks.checkingFont
            color: root.Environment.palette.secondary
        }
    }

    Column {
        id: content
        visible: healthModel.loaded
        width: root.width
        spacing: HealthBlockLooks.columnSpacing

        RowLayout {
            width: parent.width
            spacing: HealthBlockLooks.summarySpacing

            Symbol {
                objectName: "healthSummarySymbol"
                name: root.summary.symbol ?? "checkmark.seal.fill"
                size: HealthBlockLooks.summarySymbolSize
                color: root.summary.colour ?? root.Environment.palette.secondary
            }
            Text {
                objectName: "healthSummary"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: root.summary.text ?? ""
                elide: Text.ElideRight
                font: HealthBlockLooks.summaryFont
                color: root.Environment.palette.primary
            }
            PressScale {
                id: again
                objectName: "healthCheckAgain"
                onClicked: healthModel.checkAgain()
                ToolTip.visible: HoverMoves.pointed
                ToolTip.text: HealthBlockLooks.checkAgainText
                contentItem: Symbol {
                    name: "arrow.clockwise"
                    size: HealthBlockLooks.againSymbolSize
                    color: root.Environment.palette.secondary
                }
            }
        }

        Repeater {
            model: healthModel.cards

            // Qt 6.4's linter does not see the ids of the enclosing file inside an
            // inline delegate; they resolve at run time.
            // qmllint disable unqualified
            Item {
                id: card
                objectName: "healthCard"
                required property var modelData
                readonly property bool fixing: modelData.hasFix && healthModel.running.indexOf(modelData.fixID) >= 0
                width: content.width
                implicitHeight: lines.implicitHeight + 2 * HealthBlockLooks.cardPadding

                Rectangle {
                    anchors.fill: parent
                    radius: HealthBlockLooks.cardRadius
                    antialiasing: true
                    color: HealthBlockLooks.cardFill
                    border.width: HealthBlockLooks.cardStrokeWidth
                    border.color: card.modelData.stroke
                }

                Column {
                    id: lines
                    x: HealthBlockLooks.cardPadding
                    y: HealthBlockLooks.cardPadding
                    width: card.width - 2 * HealthBlockLooks.cardPadding
                    spacing: HealthBlockLooks.cardSpacing

                    RowLayout {
                        width: parent.width
                        spacing: HealthBlockLooks.headSpacing

                        Rectangle {
                            Layout.preferredWidth: HealthBlockLooks.dotSize
                            Layout.preferredHeight: HealthBlockLooks.dotSize
                            radius: HealthBlockLooks.dotSize / 2
                            antialiasing: true
                            color: card.modelData.colour
                        }
                        Text {
                            objectName: "healthArea"
                            Layout.minimumWidth: implicitWidth
                            textFormat: Text.PlainText
                            text: card.modelData.area
                            font: HealthBlockLooks.areaFont
                            color: root.Environment.palette.muted
                        }
                        Text {
                            objectName: "healthTitle"
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            text: card.modelData.title
                            elide: Text.ElideRight
                            font: HealthBlockLooks.titleFont
                            color: root.Environment.palette.primary
                        }
                        PressScale {
                            id: fix
                            ringRadius: height / 2
                            objectName: "healthFix"
                            visible: card.modelData.hasFix
                            enabled: !card.fixing
                            leftPadding: HealthBlockLooks.fixPaddingH
                            rightPadding: HealthBlockLooks.fixPaddingH
                            topPadding: HealthBlockLooks.fixPaddingV
                            bottomPadding: HealthBlockLooks.fixPaddingV
                            Layout.leftMargin: HealthBlockLooks.gapMinimum
                            onClicked: healthModel.fix(card.modelData.fixID)

                            background: Rectangle {
                                radius: height / 2
                                antialiasing: true
                                color: HealthBlockLooks.fixFill
                            }
                            contentItem: Row {
                                spacing: HealthBlockLooks.fixSpacing
                                Spinner {
                                    visible: card.fixing
                                    anchors.verticalCenter: parent.verticalCenter
                                    color: HealthBlockLooks.fixInk
                                    scale: HealthBlockLooks.fixSpinnerScale
                                }
                                Text {
                                    objectName: "healthFixLabel"
                                    anchors.verticalCenter: parent.verticalCenter
                                    textFormat: Text.PlainText
                                    text: card.fixing ? HealthBlockLooks.fixingText : card.modelData.fixLabel
                                    font: HealthBlockLooks.fixFont
                                    color: HealthBlockLooks.fixInk
                                }
                            }
                        }
                    }
                    Text {
                        objectName: "healthCause"
                        visible: card.modelData.hasCause
                        width: parent.width
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                        text: card.modelData.cause
                        font: HealthBlockLooks.causeFont
                        color: root.Environment.palette.secondary
                    }
                    Text {
                        objectName: "healthEffect"
                        visible: card.modelData.hasEffect
                        width: parent.width
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                        text: card.modelData.effect
                        font: HealthBlockLooks.effectFont
                        color: root.Environment.palette.muted
                    }
                }
            }
        }

        FlowLayoutChips {
            objectName: "healthChips"
            visible: healthModel.fine.length > 0
            items: healthModel.fine
        }
    }
}
