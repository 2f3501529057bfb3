import QtQuick
import HelvaneUI

// Which AI workers are busy on which project: per project a column of its
// workers' cards, each over a flow line on which a dot travels down while
// the worker is active, and the project's pill at the bottom. The columns
// stand side by side when they fit, else two to a row, else one under
// another, their pills on one line in each row. The lines grow in once the
// block is on screen; a still picture draws them whole.
Item {
    id: root

    property canvasblock block
    property canvasshelldata shellData
    property canvascontext context
    property agentsflowprojects projects
    // How far every flow line is drawn, from 0 to 1.
    property real drawn: 0
    readonly property real lineDrawn: Environment.isStaticRender ? 1 : drawn
    readonly property AgentsFlowModel model: flowModel

    implicitHeight: flowModel.empty ? emptyText.implicitHeight : arrangement.implicitHeight + 4

    AgentsFlowModel {
        id: flowModel
        projects: root.projects
        offeredWidth: root.width
        onEmptyChanged: root.growLines()
    }

    function growLines() {
        if (!flowModel.empty && !Environment.isStaticRender && drawn === 0 && !grow.running) {
            grow.start()
        }
    }
    Component.onCompleted: growLines()

    SequentialAnimation {
        id: grow
        PauseAnimation {
            duration: AgentsFlowLooks.trackMotion.delay
        }
        NumberAnimation {
            target: root
            property: "drawn"
            to: 1
            duration: AgentsFlowLooks.trackMotion.duration
            easing: AgentsFlowLooks.trackMotion.easing
        }
    }

    Text {
        id: emptyText
        objectName: "agentsEmpty"
        visible: flowModel.empty
        width: root.width
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: AgentsFlowLooks.emptyText
        font: AgentsFlowLooks.emptyFont
        color: root.Environment.palette.muted
    }

    Column {
        id: arrangement
        visible: !flowModel.empty
        y: 2
        spacing: AgentsFlowLooks.spacing

        Repeater {
            model: flowModel.rows

            // Qt 6.4's linter does not see the ids of the enclosing file inside an
            // inline delegate; they resolve at run time.
            // qmllint disable unqualified
            Row {
                id: flowRow
                required property var modelData
                spacing: AgentsFlowLooks.spacing

                Repeater {
                    model: flowRow.modelData

                    // Bottom-aligned, so the pills of a row stand on one line.
                    AgentsFlowColumn {
                        required property int modelData
                        objectName: "agentsColumn"
                        y: flowRow.height - height
                        project: flowModel.columns[modelData]
                        drawn: root.lineDrawn
                    }
                }
            }
        }
    }
}
