import QtQuick
import QtQuick.Layouts
import HelvaneUI

// The content of one Activity row by its kind: the user's AI (a button to
// the Chat page with its scope, its counter and its status), a job (its
// title over provider, project and phase), a project (a button to it with
// its active count) or a worker (its title and owner, and its phase).
Item {
    id: root

    // A row of `ActivityRows.rows`.
    property var row: ({})
    property ActivityRows page: null

    readonly property var fonts: RoutePageLooks.fonts.activity

    implicitHeight: face.implicitHeight

    Loader {
        id: face
        width: root.width
        sourceComponent: {
            switch (root.row.kind) {
            case "assistant": return assistantFace
            case "job": return jobFace
            case "project": return projectFace
            case "worker": return workerFace
            }
            return null
        }
    }

    // Qt 6.4's linter does not see the ids of the enclosing file inside an
    // inline component; they resolve at run time.
    // qmllint disable unqualified
    Component {
        id: assistantFace
        FocusableButton {
            objectName: "activityAssistant"
            implicitHeight: assistantColumn.implicitHeight
            Accessible.role: Accessible.Button
            Accessible.name: root.page ? root.page.texts.you : ""
            onClicked: root.page.openChat()
            background: Item {}

            ColumnLayout {
                id: assistantColumn
                width: parent.width
                spacing: 2

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    Text {
                        textFormat: Text.PlainText
                        text: root.page ? root.page.texts.you : ""
                        font: root.fonts.assistant
                        color: root.Environment.palette.primary
                    }
                    Text {
                        objectName: "activityScope"
                        visible: text.length > 0
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: root.row.scope ?? ""
                        font: root.fonts.scope
                        color: root.Environment.palette.muted
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    Item { Layout.fillWidth: true; Layout.minimumWidth: 4; visible: !(root.row.working ?? false) }
                    Text {
                        objectName: "activityTimer"
                        visible: root.row.working ?? false
                        textFormat: Text.PlainText
                        text: root.page ? root.page.elapsed : ""
                        font: root.fonts.timer
                        color: root.Environment.palette.muted
                    }
                }
                Text {
                    objectName: "activityStatus"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: root.row.status ?? ""
                    font: root.fonts.status
                    color: root.Environment.palette.secondary
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }
        }
    }
    Component {
        id: jobFace
        ColumnLayout {
            objectName: "activityJob"
            spacing: 1
            Text {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: root.row.title ?? ""
                font: root.fonts.jobTitle
                color: root.Environment.palette.primary
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Text {
                objectName: "activityJobDetail"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: root.row.detail ?? ""
                font: root.fonts.jobDetail
                color: root.Environment.palette.secondary
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
    }
    Component {
        id: projectFace
        FocusableButton {
            objectName: "activityProject"
            implicitHeight: projectLine.implicitHeight
            Accessible.role: Accessible.Button
            Accessible.name: root.row.name ?? ""
            onClicked: root.page.openProject(root.row.projectId)
            background: Item {}

            RowLayout {
                id: projectLine
                width: parent.width
                Text {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: root.row.name ?? ""
                    font: root.fonts.project
                    color: root.Environment.palette.primary
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Text {
                    objectName: "activityCount"
                    textFormat: Text.PlainText
                    text: root.row.count ?? ""
                    font: root.fonts.count
                    color: root.Environment.palette.muted
                }
            }
        }
    }
    Component {
        id: workerFace
        RowLayout {
            objectName: "activityWorker"
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 1
                Text {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: root.row.title ?? ""
                    font: root.fonts.workerTitle
                    color: root.Environment.palette.primary
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Text {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: root.row.owner ?? ""
                    font: root.fonts.workerOwner
                    color: root.Environment.palette.secondary
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
            Text {
                objectName: "activityPhase"
                textFormat: Text.PlainText
                text: root.row.phase ?? ""
                font: root.fonts.workerPhase
                color: (root.row.running ?? false) ? root.Environment.palette.primary : root.Environment.palette.muted
                maximumLineCount: 1
            }
        }
    }
    // qmllint enable unqualified
}
