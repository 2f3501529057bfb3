import QtQuick
import HelvaneUI

// A test report: the title with a tally of passed checks, then one line per
// check with its mark.
Column {
    id: root

    // A test report payload.
    property resultpayload payload
    readonly property var look: ResultBlockLooks.testReport(payload, Environment.palette)

    spacing: look.spacing

    Item {
        width: root.width
        height: Math.max(title.height, tally.height)

        PlainText {
            id: title
            objectName: "testReportTitle"
            width: Math.max(0, root.width - tally.width - root.look.rowSpacing)
            text: root.look.title
            font: root.look.titleFont
            color: root.look.titleColor
        }
        Text {
            id: tally
            objectName: "testReportTally"
            anchors.right: parent.right
            anchors.verticalCenter: title.verticalCenter
            textFormat: Text.PlainText
            text: root.look.tally
            font: root.look.metaFont
            color: root.look.secondaryColor
        }
    }
    // Qt 6.4's linter does not see the ids of the enclosing file inside an
    // inline delegate; they resolve at run time.
    // qmllint disable unqualified
    Repeater {
        model: root.look.checks

        Row {
            id: check
            required property var modelData
            required property int index

            objectName: "testCheck" + index
            spacing: root.look.rowSpacing

            Item {
                anchors.verticalCenter: parent.verticalCenter
                width: root.look.markWidth
                height: mark.height

                Symbol {
                    id: mark
                    objectName: "testCheckMark"
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: check.modelData.symbol
                    size: root.look.markSize
                    color: check.modelData.color
                }
            }
            PlainText {
                objectName: "testCheckName"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, Math.max(0, root.width - root.look.markWidth - root.look.rowSpacing))
                text: check.modelData.name
                font: root.look.nameFont
                color: root.look.nameColor
            }
            PlainText {
                objectName: "testCheckNote"
                anchors.verticalCenter: parent.verticalCenter
                visible: check.modelData.hasNote
                text: check.modelData.note
                font: root.look.metaFont
                color: root.look.secondaryColor
            }
        }
    }
}
