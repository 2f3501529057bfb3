import QtQuick
import HelvaneUI

// A steps block as a vertical timeline: per step a round marker showing its
// state, a connector down to the next step, and the step's text, wrapped
// and never cut.
Item {
    id: root

    // [{text, done, state}]; `done` and `state` may be left out.
    property var items: []
    property canvascontext context

    readonly property var rows: CardStepsLooks.steps(items, Environment.palette)

    // A column whose last row went keeps its height: no rows, no height.
    implicitHeight: rows.length > 0 ? column.height : 0

    Column {
        id: column
        width: root.width

        Repeater {
            model: root.rows.length

            // Qt 6.4's linter does not see the ids of the enclosing file inside an
            // inline delegate; they resolve at run time.
            // qmllint disable unqualified
            Item {
                id: row
                required property int index
                readonly property var look: root.rows[index]

                objectName: "stepRow" + index
                width: column.width
                height: Math.max(CardStepsLooks.stepMarkerSize
                                 + (look.hasConnector ? CardStepsLooks.stepConnectorLeast : 0),
                                 stepText.height + CardStepsLooks.stepTextTop + CardStepsLooks.stepTextBottom)

                Rectangle {
                    objectName: "stepMarker"
                    width: CardStepsLooks.stepMarkerSize
                    height: width
                    radius: width / 2
                    color: row.look.markerFill

                    Spinner {
                        visible: row.look.spinner
                        anchors.centerIn: parent
                        scale: CardStepsLooks.stepSpinnerScale
                    }
                    Symbol {
                        objectName: "stepMark"
                        visible: !row.look.spinner
                        anchors.centerIn: parent
                        name: row.look.symbol
                        size: row.look.symbolSize
                        leastLineWidth: CardStepsLooks.stepMarkLineWidth
                        color: row.look.colour
                    }
                }
                Rectangle {
                    objectName: "stepConnector"
                    visible: row.look.hasConnector
                    x: (CardStepsLooks.stepMarkerSize - width) / 2
                    y: CardStepsLooks.stepMarkerSize
                    width: CardStepsLooks.stepConnectorWidth
                    height: row.height - CardStepsLooks.stepMarkerSize
                    color: row.look.connector
                }
                Text {
                    id: stepText
                    objectName: "stepText"
                    x: CardStepsLooks.stepMarkerSize + CardStepsLooks.stepRowSpacing
                    y: CardStepsLooks.stepTextTop
                    width: Math.max(0, row.width - x)
                    textFormat: Text.PlainText
                    text: row.look.text
                    font: CardStepsLooks.stepTextFont
                    color: row.look.textColor
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
