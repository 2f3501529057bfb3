import QtQuick
import HelvaneUI

// The import's three-step header: a numbered badge and the name of each
// step, a chevron between them, the current step lit. `steps` is the
// route's list for the page.
Row {
    id: root

    property var steps: []

    spacing: ProjectsRouteLooks.stepsSpacing

    // Qt 6.4's linter does not see the ids of the enclosing file inside an
    // inline delegate or component; they resolve at run time.
    // qmllint disable unqualified
    Repeater {
        model: root.steps

        Row {
            id: step
            required property var modelData
            objectName: "step:" + modelData.number
            spacing: ProjectsRouteLooks.stepsSpacing

            Symbol {
                objectName: "stepChevron"
                anchors.verticalCenter: parent.verticalCenter
                visible: step.modelData.chevron
                name: "chevron.right"
                size: ProjectsRouteLooks.chevronSize
                color: root.Environment.palette.muted
            }
            Row {
                spacing: ProjectsRouteLooks.stepSpacing

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: ProjectsRouteLooks.stepBadge
                    height: ProjectsRouteLooks.stepBadge
                    radius: ProjectsRouteLooks.stepBadge / 2
                    color: step.modelData.current ? ProjectsRouteLooks.currentBadge(root.Environment.palette)
                                                   : ProjectsRouteLooks.otherBadge(root.Environment.palette)

                    Text {
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: step.modelData.number
                        font: ProjectsRouteLooks.stepNumberFont
                        color: step.modelData.current ? ProjectsRouteLooks.currentBadgeInk(root.Environment.palette)
                                                      : root.Environment.palette.secondary
                    }
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: step.modelData.name
                    font: step.modelData.current ? ProjectsRouteLooks.currentStepFont : ProjectsRouteLooks.stepFont
                    color: step.modelData.current ? root.Environment.palette.primary : root.Environment.palette.muted
                }
            }
        }
    }
}
