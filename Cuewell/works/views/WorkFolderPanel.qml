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
            model: root.folders.rows

            // Qt 6.4's linter does not see the ids of the enclosing file
            // inside an inline delegate; they resolve at run time.
            // qmllint disable unqualified
            delegate: Item {
                id: check
                required property var modelData

                objectName: "check"
                width: parent ? parent.width : 0
                implicitHeight: WorkLook.checkHeight

                Row {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: WorkLook.fieldSpacing

                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: WorkLook.titleFont
                        height: WorkLook.titleFont
                        radius: WorkLook.gap
                        color: check.modelData.ticked ? Look.text : "transparent"
                        border.width: 1
                        border.color: Look.soft
                        Symbol {
                            anchors.centerIn: parent
                            visible: check.modelData.ticked
                            name: "checkmark"
                            size: WorkLook.removeSymbol
                            color: Look.window
                        }
                    }
                    AppText {
                        objectName: "checkLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - WorkLook.titleFont - WorkLook.fieldSpacing
                        text: check.modelData.label
                        size: WorkLook.checkFont
                        elide: Text.ElideMiddle
                    }
                }
                MouseArea {
                    objectName: "checkTap"
                    anchors.fill: parent
                    onClicked: root.folders.tick(check.modelData.path, !check.modelData.ticked)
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
