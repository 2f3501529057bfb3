import QtQuick
import QtQuick.Layouts
import HelvaneUI

// A shared project's people with their roles, in the order the server
// gave them; a sentence while they cannot be had, a spinner while they
// load.
ColumnLayout {
    id: root

    property var people: ({})

    Layout.fillWidth: true
    spacing: ProjectPageLooks.blockSpacing

    Text {
        textFormat: Text.PlainText
        text: root.people.heading ?? ""
        font: ProjectPageLooks.blockHeadingFont
        color: root.Environment.palette.secondary
    }
    // Qt 6.4's linter does not see the ids of the enclosing file inside an
    // inline delegate; they resolve at run time.
    // qmllint disable unqualified
    Repeater {
        model: root.people.form === "rows" ? root.people.rows : []

        RowLayout {
            id: member
            required property var modelData
            objectName: "member:" + modelData.id
            Layout.fillWidth: true
            spacing: ProjectPageLooks.rowSpacing

            Symbol {
                name: "person.crop.circle"
                size: ProjectPageLooks.noteFont.pixelSize
                color: root.Environment.palette.secondary
            }
            Text {
                objectName: "memberName"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: member.modelData.name
                font: ProjectPageLooks.noteFont
                color: root.Environment.palette.primary
                elide: Text.ElideRight
            }
            Text {
                objectName: "memberRole"
                textFormat: Text.PlainText
                text: member.modelData.role
                font: ProjectPageLooks.noteFont
                color: root.Environment.palette.secondary
            }
        }
    }
    // qmllint enable unqualified
    Text {
        objectName: "peopleUnavailable"
        visible: root.people.form === "unavailable"
        textFormat: Text.PlainText
        text: root.people.unavailable ?? ""
        font: ProjectPageLooks.smallNoteFont
        color: root.Environment.palette.secondary
    }
    Spinner {
        objectName: "peopleLoading"
        visible: root.people.form === "loading"
        Accessible.name: root.people.loading ?? ""
    }
}
