import QtQuick
import QtQuick.Layouts
import HelvaneUI
import Cuewell

// The work editor, the content of the window "work": the name, the notes,
// the documents section and the Delete and Done buttons, always dark. Files
// dropped anywhere on it are added.
Rectangle {
    id: root

    required property WorkEditorModel editor

    implicitWidth: WorkLook.windowWidth
    implicitHeight: WorkLook.windowHeight
    width: implicitWidth
    height: implicitHeight
    color: Look.window

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: WorkLook.padding
        anchors.topMargin: WorkLook.paddingTop
        spacing: WorkLook.spacing

        WorkField {
            objectName: "nameField"
            Layout.fillWidth: true
            implicitHeight: WorkLook.nameHeight
            inset: WorkLook.namePadding
            fontSize: WorkLook.nameFont
            input.font.weight: Font.DemiBold
            input.focus: root.editor.naming
            text: root.editor.name
            placeholder: root.editor.namePrompt
            onEdited: text => root.editor.name = text
            onSubmitted: root.editor.pressDone()
        }

        WorkBox {
            Layout.fillWidth: true
            implicitHeight: WorkLook.notesHeight

            Flickable {
                id: notesScroll
                anchors.fill: parent
                anchors.leftMargin: WorkLook.notesPaddingH
                anchors.rightMargin: WorkLook.notesPaddingH
                anchors.topMargin: WorkLook.notesPaddingV
                anchors.bottomMargin: WorkLook.notesPaddingV
                clip: true
                contentWidth: width
                contentHeight: notes.implicitHeight
                interactive: !root.Environment.isStaticRender
                boundsBehavior: Flickable.StopAtBounds

                TextEdit {
                    id: notes
                    objectName: "notes"
                    Accessible.role: Accessible.EditableText
                    Accessible.name: root.editor.notesPrompt
                    Accessible.multiLine: true
                    // Tab moves on to the next field, as in every other
                    // field, instead of writing a tab into the notes.
                    activeFocusOnTab: true
                    Keys.onTabPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
                    Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
                    width: notesScroll.width
                    // A press anywhere in the box lands in the notes, also
                    // below their last line.
                    height: Math.max(implicitHeight, notesScroll.height)
                    leftPadding: WorkLook.hintPaddingH - WorkLook.notesPaddingH
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.Wrap
                    text: root.editor.notes
                    color: Look.text
                    selectionColor: Look.stroke
                    font.family: Fonts.family
                    font.pixelSize: Math.round(WorkLook.notesFont)
                    readOnly: root.Environment.isStaticRender
                    onTextChanged: {
                        if (text !== root.editor.notes)
                            root.editor.notes = text
                    }
                }
            }
            AppText {
                objectName: "notesPlaceholder"
                anchors.fill: parent
                anchors.leftMargin: WorkLook.hintPaddingH
                anchors.rightMargin: WorkLook.hintPaddingH
                anchors.topMargin: WorkLook.notesPaddingV
                visible: notes.text.length === 0
                text: root.editor.notesPrompt
                size: WorkLook.notesFont
                color: Look.faint
                wraps: true
            }
        }

        WorkFiles {
            objectName: "files"
            Layout.fillWidth: true
            Layout.fillHeight: true
            editor: root.editor
        }

        // What Done will do, and what closing the window will not, before
        // either happens.
        AppText {
            objectName: "doneNote"
            Layout.fillWidth: true
            text: root.editor.doneNote
            size: WorkLook.smallFont
            color: Look.soft
            wraps: true
        }

        RowLayout {
            Layout.fillWidth: true

            AppButton {
                objectName: "deleteButton"
                buttonStyle: AppButtonKinds.Link
                text: root.editor.deleteLabel
                onClicked: root.editor.pressDelete()
            }
            Item { Layout.fillWidth: true }
            AppButton {
                objectName: "doneButton"
                buttonStyle: AppButtonKinds.Primary
                text: root.editor.doneLabel
                onClicked: root.editor.pressDone()
            }
        }
    }

    LiveFileDrop {
        anchors.fill: parent
        perform: function(urls) {
            root.editor.add(urls)
            return true
        }
        onTargetedChanged: root.editor.over = targeted
    }
}
