import QtQuick
import QtQuick.Layouts
import HelvaneUI
import Cuewell

// The asking line, shown while the folder look is off: what the AI should
// find on this computer, and "Find".
RowLayout {
    id: root

    required property FolderSectionsModel folders

    spacing: WorkLook.fieldSpacing

    WorkField {
        objectName: "askField"
        Layout.fillWidth: true
        implicitHeight: WorkLook.askHeight
        text: root.folders.want
        placeholder: root.folders.askPrompt
        onEdited: text => root.folders.want = text
        onSubmitted: root.folders.search()

        Symbol {
            name: "sparkles"
            size: WorkLook.sparkles
            color: Look.soft
        }
    }
    AppButton {
        objectName: "askFind"
        buttonStyle: AppButtonKinds.Secondary
        text: root.folders.findLabel
        enabled: root.folders.canSearch
        onClicked: root.folders.search()
    }
}
