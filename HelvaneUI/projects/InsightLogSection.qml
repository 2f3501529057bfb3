import QtQuick
import QtQuick.Layouts
import HelvaneUI

// The project's development log: its first nine entries on a timeline, a
// violet dot for a job and a blue one for anything else, each with who and
// when under its title.
InsightSection {
    id: root

    property ProjectInsightSectionsModel model
    readonly property var log: model ? model.log : ({})

    symbol: log.symbol ?? ""
    title: log.title ?? ""

    Text {
        objectName: "logEmpty"
        visible: root.log.empty ?? false
        Layout.fillWidth: true
        textFormat: Text.PlainText
        text: root.log.note ?? ""
        font: ProjectPageLooks.emptyNoteFont
        color: root.Environment.palette.secondary
    }
    // Qt 6.4's linter does not see the ids of the enclosing file inside an
    // inline delegate; they resolve at run time.
    // qmllint disable unqualified
    Repeater {
        model: root.log.rows ?? []

        RowLayout {
            id: entry
            required property var modelData
            objectName: "logEntry:" + modelData.id
            Layout.fillWidth: true
            spacing: ProjectPageLooks.sectionSpacing

            Item {
                Layout.fillHeight: true
                Layout.alignment: Qt.AlignTop
                implicitWidth: ProjectPageLooks.timelineWidth
                implicitHeight: ProjectPageLooks.dotTop + ProjectPageLooks.logDotSize

                Rectangle {
                    objectName: "logDot"
                    y: ProjectPageLooks.dotTop
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: ProjectPageLooks.logDotSize
                    height: ProjectPageLooks.logDotSize
                    radius: width / 2
                    color: entry.modelData.job ? ProjectPageLooks.jobViolet : ProjectPageLooks.workBlue
                }
                Rectangle {
                    objectName: "logLine"
                    visible: entry.modelData.line
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: ProjectPageLooks.dotTop + ProjectPageLooks.logDotSize
                    width: ProjectPageLooks.logLineWidth
                    // Down the row and across the gap to the next entry.
                    height: parent.height - y + ProjectPageLooks.sectionSpacing
                    color: ProjectPageLooks.logLineColour
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: ProjectPageLooks.textSpacing

                Text {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    text: entry.modelData.title
                    font: ProjectPageLooks.logTitleFont
                    color: root.Environment.palette.primary
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                Text {
                    objectName: "logMeta"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: entry.modelData.meta
                    font: ProjectPageLooks.detailFont
                    color: root.Environment.palette.muted
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
            }
        }
    }
    // qmllint enable unqualified
}
