import QtQuick
import QtQuick.Layouts
import HelvaneUI

// Short notes the user jots down: a field to write one and a button to add
// it, then the first eight notes, pinned ones first, each with its done
// mark, its text, its pin and its delete mark. A stored list that could not
// be read shows why, and nothing can be written over it.
Column {
    id: root

    // The inks of the ground it is drawn on: the window's, or the dark
    // palette's on a board's tile, which is dark in either scheme.
    property palettecolors ink: Environment.palette

    property canvascontext context
    readonly property NotesModel model: notes

    spacing: NotesLooks.spacing

    NotesModel {
        id: notes
        objectName: "notesModel"
        context: root.context
        shown: root.visible
    }

    WidgetTitle {
        ink: root.ink
        text: notes.heading
        symbol: "note.text"
    }
    Text {
        objectName: "notesError"
        visible: !notes.editable
        width: root.width
        text: notes.error
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: NotesLooks.errorFont
        color: root.ink.warning
    }
    RowLayout {
        visible: notes.editable
        width: root.width
        spacing: NotesLooks.inputSpacing

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: NotesLooks.fieldHeight
            radius: NotesLooks.fieldRadius
            color: NotesLooks.fieldFill

            AdaptiveTextField {
                id: field
                objectName: "notesField"
                anchors.fill: parent
                anchors.leftMargin: NotesLooks.fieldPadding
                anchors.rightMargin: NotesLooks.fieldPadding
                placeholder: notes.placeholder
                font: NotesLooks.fieldFont
                onTextChanged: notes.draft = text
                onSubmitted: notes.add()
            }
            // The field follows the draft also after it was typed in, so it
            // empties when a note is added.
            Binding {
                target: field
                property: "text"
                value: notes.draft
            }
        }
        StyledButton {
            objectName: "notesAdd"
            buttonStyle: ButtonKinds.Chip
            symbol: "plus"
            enabled: notes.canAdd
            Accessible.name: notes.addLabel
            onClicked: notes.add()
        }
    }
    Repeater {
        model: notes.editable ? notes.rows : []

        // Qt 6.4's linter does not see the ids of the enclosing file inside an
        // inline delegate; they resolve at run time.
        // qmllint disable unqualified
        RowLayout {
            id: row
            required property var modelData
            required property int index
            objectName: "notesRow"
            width: root.width
            spacing: NotesLooks.rowSpacing

            NoteMark {
                objectName: "notesTick"
                symbol: row.modelData.tickSymbol
                symbolSize: NotesLooks.tickSize
                color: row.modelData.done ? root.ink.success : root.ink.secondary
                label: row.modelData.tickLabel
                onActivated: notes.tick(row.index)
            }
            Text {
                objectName: "notesText"
                Layout.fillWidth: true
                text: row.modelData.text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font: row.modelData.font
                color: row.modelData.done ? root.ink.secondary : root.ink.primary
            }
            Item {
                Layout.preferredWidth: NotesLooks.gap
            }
            NoteMark {
                objectName: "notesPin"
                symbol: row.modelData.pinSymbol
                symbolSize: NotesLooks.pinSize
                color: row.modelData.pinned ? NotesLooks.pinnedColor : root.ink.muted
                label: row.modelData.pinLabel
                onActivated: notes.pin(row.index)
            }
            NoteMark {
                objectName: "notesDelete"
                symbol: "xmark"
                symbolSize: NotesLooks.deleteSize
                color: root.ink.muted
                label: notes.deleteLabel
                onActivated: notes.remove(row.index)
            }
        }
    }
}
