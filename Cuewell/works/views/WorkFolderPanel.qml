import QtQuick
import QtQuick.Layouts
import HelvaneUI
import Cuewell

// The folder panel, shown while the folder look is on: the folder or "This
// computer" with its document count, what to take, and the AI's choice as a
// checklist with the Add button, or the note or hint line.
ColumnLayout {
    id: root

    required property FolderSectionsModel folders

    spacing: WorkLook.sectionSpacing

    RowLayout {
        Layout.fillWidth: true
        spacing: WorkLook.fieldSpacing

        Symbol {
            name: root.folders.symbol
            size: WorkLook.titleFont
            color: Look.soft
        }
        AppText {
            objectName: "panelTitle"
            text: root.folders.title
            size: WorkLook.titleFont
            font.weight: Font.DemiBold
            elide: Text.ElideMiddle
            // The layout hands out whole points: rounded up, a text that
            // fits is never shortened.
            Layout.maximumWidth: Math.ceil(implicitWidth)
            Layout.fillWidth: true
        }
        AppText {
            objectName: "panelCount"
            text: root.folders.count
            size: WorkLook.smallFont
            color: Look.faint
        }
        Item { Layout.fillWidth: true }
        AppButton {
            objectName: "panelCancel"
            buttonStyle: AppButtonKinds.Link
            text: root.folders.cancelLabel
            onClicked: root.folders.cancel()
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: WorkLook.fieldSpacing

        WorkField {
            objectName: "panelField"
            Layout.fillWidth: true
            implicitHeight: WorkLook.fieldHeight
            text: root.folders.ask
            placeholder: root.folders.panelPrompt
            onEdited: text => root.folders.ask = text
            onSubmitted: root.folders.again()
        }
        Item {
            visible: root.folders.busy
            implicitWidth: WorkLook.busyWidth
            implicitHeight: WorkLook.fieldHeight
            Spinner { anchors.centerIn: parent }
        }
        AppButton {
            objectName: "panelFind"
            visible: !root.folders.busy
            buttonStyle: AppButtonKinds.Secondary
            text: root.folders.findLabel
            enabled: root.folders.canFind
            onClicked: root.folders.again()
        }
    }

    AdaptiveScroll {
        objectName: "checklist"
        visible: root.folders.answered
        Layout.fillWidth: true
        Layout.fillHeight: true

        Repeater {
            // Keyed by path: a look or a work that changes redraws only
            // the rows that changed, and the others keep their items.
            model: KeyedRows {
                key: "path"
                values: root.folders.rows
            }

            // Qt 6.4's linter does not see the ids of the enclosing file
            // inside an inline delegate; they resolve at run time.
            // qmllint disable unqualified
            delegate: Item {
                id: check
                required property var value

                objectName: "check"
                width: parent ? parent.width : 0
                implicitHeight: WorkLook.checkHeight

                Row {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: WorkLook.fieldSpacing

                    // A document the work holds shows a faint mark that
                    // cannot be ticked.
                    Rectangle {
                        objectName: "checkBox"
                        anchors.verticalCenter: parent.verticalCenter
                        width: WorkLook.titleFont
                        height: WorkLook.titleFont
                        radius: WorkLook.gap
                        color: check.value.ticked ? Look.text : "transparent"
                        border.width: 1
                        border.color: check.value.held ? Look.faint : Look.soft
                        Symbol {
                            anchors.centerIn: parent
                            visible: check.value.ticked || check.value.held
                            name: "checkmark"
                            size: WorkLook.removeSymbol
                            color: check.value.held ? Look.faint : Look.window
                        }
                    }
                    AppText {
                        objectName: "checkLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - WorkLook.titleFont - WorkLook.fieldSpacing
                               - (checkNote.visible ? checkNote.implicitWidth + WorkLook.fieldSpacing : 0)
                        text: check.value.label
                        size: WorkLook.checkFont
                        color: check.value.held ? Look.faint : Look.text
                        elide: Text.ElideMiddle
                    }
                    AppText {
                        id: checkNote
                        objectName: "checkNote"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: text.length > 0
                        text: check.value.note
                        size: WorkLook.noteFont
                        color: Look.faint
                    }
                }
                MouseArea {
                    objectName: "checkTap"
                    anchors.fill: parent
                    enabled: !check.value.held
                    onClicked: root.folders.tick(check.value.path, !check.value.ticked)
                }
            }
        }
    }
    AppButton {
        objectName: "panelAdd"
        visible: root.folders.offersAdd
        buttonStyle: AppButtonKinds.Primary
        text: root.folders.addText
        enabled: root.folders.canAdd
        onClicked: root.folders.add()
    }

    AppText {
        objectName: "panelLine"
        visible: !root.folders.answered
        Layout.fillWidth: true
        text: root.folders.line
        size: WorkLook.smallFont
        color: root.folders.warns ? Look.warn : Look.faint
        wraps: true
    }
    Item {
        visible: !root.folders.answered
        Layout.fillHeight: true
    }
}
